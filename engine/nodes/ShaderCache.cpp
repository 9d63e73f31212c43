/*
 * Keeps shader programs in one map for the whole process. The first getInstance call runs the
 * constructor, which registers the built-in program through addProgram, so programForKey finds it
 * without further setup.
 */
#include "engine/nodes/ShaderCache.h"

#include "engine/base/Log.h"
#include "engine/nodes/ShaderProgram.h"

namespace engine {

const char* const ShaderCache::kPositionTextureUColor = "ShaderPositionTextureUColor";

ShaderCache* ShaderCache::getInstance() {
    static ShaderCache cache;
    return &cache;
}

ShaderCache::ShaderCache() {
    auto* program = new ShaderProgram(kPositionTextureUColor, {"a_position", "a_texCoord"},
                                      {"u_MVPMatrix", "u_color", "u_texture"});
    addProgram(program, kPositionTextureUColor);
    // Construction gave one reference and addProgram took another; dropping the first leaves the
    // map as sole owner.
    program->release();
}

ShaderCache::~ShaderCache() {
    for (auto& entry : programs_)
        entry.second->release();
}

ShaderProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = programs_.find(key);
    if (it == programs_.end()) {
        log("SHADER: [%s] no such program", key.c_str());
        return nullptr;
    }
    return it->second;
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key) {
    if (!program) return;
    // A new key starts as a null slot, so there is nothing to release.
    assignRetained(programs_[key], program);
}

} // namespace engine
