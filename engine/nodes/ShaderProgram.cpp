/*
 * Answers a uniform's location as its index in the constructor's list, so order matters: in
 * {"u_MVPMatrix", "u_color", "u_texture"}, "u_color" is 1.
 */
#include "engine/nodes/ShaderProgram.h"

#include <algorithm>

namespace engine {

ShaderProgram::ShaderProgram(std::string name, std::vector<std::string> attributes, std::vector<std::string> uniforms)
    : name_(std::move(name)), attributes_(std::move(attributes)), uniforms_(std::move(uniforms)) {}

int ShaderProgram::getUniformLocationForName(const std::string& uniform) const {
    auto it = std::find(uniforms_.begin(), uniforms_.end(), uniform);
    return it == uniforms_.end() ? -1 : static_cast<int>(it - uniforms_.begin());
}

} // namespace engine
