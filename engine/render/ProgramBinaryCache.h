#pragma once

#include <cstdint>
#include <string>

namespace engine {

class GLContext;

/// Linked programs kept as the driver's own binaries (GL_OES_get_program_binary), one file per program in a
/// folder, so that a later start links them without running the shader compiler. A file holds the driver's name
/// and version and a hash of the sources it was built from; any mismatch, or a binary the driver refuses, means
/// the caller compiles from source as before. Engine thread only, with the context current.
class ProgramBinaryCache {
public:
    /// Keeps nothing when the folder is empty or the driver has no program binaries.
    ProgramBinaryCache(GLContext& context, std::string folder);

    bool enabled() const { return getBinary_ && programBinary_; }
    /// Links `program` from the binary kept under `name` for sources of this hash; false when there is none that
    /// fits (the program is then left unlinked).
    bool load(const std::string& name, uint64_t sourceHash, unsigned int program);
    /// Keeps the linked program's binary under `name`, replacing the file whole; logs when it cannot.
    void save(const std::string& name, uint64_t sourceHash, unsigned int program);

    /// FNV-1a over the text, chained from `seed`.
    static uint64_t hash(const char* text, uint64_t seed = 14695981039346656037ull);

private:
    std::string fileFor(const std::string& name) const;

    std::string folder_;
    // Renderer and version: a binary is only good for the driver that made it.
    std::string driver_;
    // glGetProgramBinaryOES and glProgramBinaryOES, from the context.
    void* getBinary_ = nullptr;
    void* programBinary_ = nullptr;
    bool saveFailed_ = false;
};

} // namespace engine
