#pragma once

#include <map>
#include <string>

namespace engine {

class ShaderProgram;

/// Shader programs by key, with the built-in ones. The cache holds one reference on each. Engine thread only.
class ShaderCache {
public:
    /// Textured vertices tinted by one colour: attributes "a_position" and "a_texCoord", uniforms "u_MVPMatrix",
    /// "u_color" (four floats) and "u_texture" (sampler on unit 0).
    static const char* const kPositionTextureUColor;

    static ShaderCache* getInstance();
    ShaderCache();
    ~ShaderCache();

    /// Borrowed: the cache owns it. Null (logged) for an unknown key.
    ShaderProgram* programForKey(const std::string& key) const;
    /// Retains the program, releasing one the key held before.
    void addProgram(ShaderProgram* program, const std::string& key);

private:
    std::map<std::string, ShaderProgram*> programs_;
};

} // namespace engine
