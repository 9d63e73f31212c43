#pragma once

#include <string>

namespace engine {

class ProgramBinaryCache;

/// A linked GL ES 2.0 program. Attributes are bound to fixed locations before linking, so vertex layouts
/// do not depend on the program. Needs a current context for its whole life.
class GLProgram {
public:
    enum Attribute : unsigned int { kPosition = 0, kTexCoord = 1, kColor = 2, kTextureIndex = 3 };

    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    /// Compiles and links; false (logged with the name and the compiler's message) on failure. With a cache, a
    /// binary kept from the same sources on the same driver is linked instead, and a compiled program is kept.
    bool build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               ProgramBinaryCache* cache = nullptr);
    /// True when the last build linked a kept binary rather than compiling.
    bool builtFromBinary() const { return fromBinary_; }
    unsigned int handle() const { return program_; }
    const std::string& name() const { return name_; }
    /// -1 when the program has no such active uniform.
    int uniformLocation(const char* uniform) const;

    /// Locations of the built-in uniforms (-1 when unused).
    int mvpLocation() const { return mvp_; }
    int textureLocation() const { return texture_; }
    int colorLocation() const { return color_; }

private:
    /// Takes the linked program in place of the one held, and looks up its built-in uniforms.
    void adopt(unsigned int program);

    unsigned int program_ = 0;
    int mvp_ = -1, texture_ = -1, color_ = -1;
    bool fromBinary_ = false;
    std::string name_;
};

} // namespace engine
