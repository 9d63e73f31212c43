#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

/// Vertex attribute slots shared by every program (the renderer binds them to these locations).
enum VertexAttrib : unsigned { kVertexAttribPosition = 0, kVertexAttribTexCoords = 1, kVertexAttribColor = 2 };
/// Flags for CustomDraw::enableVertexAttribs.
enum VertexAttribFlag : unsigned {
    kVertexAttribFlagNone = 0,
    kVertexAttribFlagPosition = 1u << kVertexAttribPosition,
    kVertexAttribFlagTexCoords = 1u << kVertexAttribTexCoords,
    kVertexAttribFlagColor = 1u << kVertexAttribColor,
};

/// A shader program as nodes see it: a name, its attributes and its uniforms. Uniform locations are indices into
/// the uniform list, known without a GL context; the renderer maps them to GL locations when it draws.
class ShaderProgram : public Ref {
public:
    /// One reference, owned by the caller.
    ShaderProgram(std::string name, std::vector<std::string> attributes, std::vector<std::string> uniforms);

    const std::string& getName() const { return name_; }
    const std::vector<std::string>& getAttributes() const { return attributes_; }
    const std::vector<std::string>& getUniforms() const { return uniforms_; }
    /// -1 when the program has no such uniform.
    int getUniformLocationForName(const std::string& uniform) const;

private:
    std::string name_;
    std::vector<std::string> attributes_;
    std::vector<std::string> uniforms_;
};

} // namespace engine
