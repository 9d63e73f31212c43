/*
 * Keeps linked GL programs on disk as driver binaries and links them again from there. The
 * constructor settles whether the cache works: if it returns early, both entry points stay null,
 * enabled() is false, and load and save return at once. save writes its fields in one fixed order,
 * and load walks them in the same order and gives up at the first mismatch, so a change to one
 * method needs the same change in the other. Numbers are stored as raw memory, in the byte order
 * of the machine that wrote them.
 */
#include "engine/render/ProgramBinaryCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// File: magic, driver text (length, bytes), source hash, binary format, binary (length, bytes).
constexpr char kMagic[8] = {'L', 'M', 'P', 'R', 'O', 'G', '0', '1'};
// Larger files are not ours.
constexpr uint32_t kMaxBinaryBytes = 16u << 20;

// Matches whole words in the space-separated list. A name that is merely the start of a longer one
// is passed over: "GL_OES_get" is found inside "GL_OES_get_program_binary", but the next character
// is '_', so the search goes on behind it.
bool hasExtension(const char* extensions, const char* name) {
    if (!extensions) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// Copies the object's memory as it is, so T must be a plain value without pointers, and its width
// is part of the file format.
template <class T> void put(std::vector<char>& out, const T& value) {
    const char* bytes = reinterpret_cast<const char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// Reads what the file holds in order; false once it runs short.
class Reader {
public:
    // Keeps a reference, so the vector must outlive the reader and must not be resized while
    // here() is in use.
    explicit Reader(const std::vector<char>& bytes) : bytes_(bytes) {}
    template <class T> bool get(T& value) { return take(&value, sizeof value); }
    bool take(void* to, size_t size) {
        // The subtraction cannot wrap, because at_ moves only after this test has passed. Adding
        // size to at_ instead could overflow for a huge size. On failure neither the position nor
        // the target changes.
        if (bytes_.size() - at_ < size) return false;
        std::memcpy(to, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool skip(size_t size) {
        if (bytes_.size() - at_ < size) return false;
        at_ += size;
        return true;
    }
    const char* here() const { return bytes_.data() + at_; }
    size_t left() const { return bytes_.size() - at_; }

private:
    const std::vector<char>& bytes_;
    size_t at_ = 0;
};

} // namespace

// Chaining means passing one result as the next seed, as in hash(b, hash(a)). The multiplication
// wraps at 64 bits by design of the hash, and text must not be null.
uint64_t ProgramBinaryCache::hash(const char* text, uint64_t seed) {
    uint64_t h = seed;
    for (const char* c = text; *c; ++c) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and would
        // flip the upper bits too.
        h ^= static_cast<unsigned char>(*c);
        h *= 1099511628211ull;
    }
    // The terminator too, so that ("ab", "c") and ("a", "bc") differ when chained.
    h *= 1099511628211ull;
    return h;
}

ProgramBinaryCache::ProgramBinaryCache(GLContext& context, std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    if (folder_.back() != '/') folder_ += '/';
    // glGetString returns null without a current context, which hasExtension takes as "not there".
    if (!hasExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_get_program_binary")) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    // A driver may name the extension and still offer no format to store a program in.
    if (formats <= 0) return;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!renderer || !version) return;
    driver_ = std::string(renderer) + "\n" + version;
    getBinary_ = context.procAddress("glGetProgramBinaryOES");
    programBinary_ = context.procAddress("glProgramBinaryOES");
}

std::string ProgramBinaryCache::fileFor(const std::string& name) const {
    return folder_ + name + ".bin";
}

bool ProgramBinaryCache::load(const std::string& name, uint64_t sourceHash, unsigned int program) {
    if (!enabled()) return false;
    // Opened at the end, so that tellg gives the size; the read below has to seek back to the
    // start.
    std::ifstream in(fileFor(name), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    // Tested before the buffer is allocated. The fixed fields take 8 + 4 + 8 + 4 + 4 = 28 bytes,
    // so beside a binary of the largest size 4096 leaves 4068 for the driver text.
    if (size <= 0 || size > static_cast<std::streamoff>(kMaxBinaryBytes) + 4096) return false;
    std::vector<char> bytes(static_cast<size_t>(size));
    if (!in.seekg(0) || !in.read(bytes.data(), size)) return false;
    Reader reader(bytes);
    char magic[sizeof kMagic];
    uint32_t driverLength = 0, length = 0;
    uint64_t hash = 0;
    GLenum format = 0;
    if (!reader.take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return false;
    if (!reader.get(driverLength) || driverLength != driver_.size() || reader.left() < driverLength ||
        std::memcmp(reader.here(), driver_.data(), driverLength) != 0)
        return false;
    reader.skip(driverLength);
    // The length must equal what is left, so a file cut short and one with extra bytes at its end
    // are both turned down before the driver sees them.
    if (!reader.get(hash) || hash != sourceHash || !reader.get(format) || !reader.get(length) ||
        length != reader.left() || length == 0 || length > kMaxBinaryBytes)
        return false;
    auto programBinary = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(programBinary_);
    programBinary(program, format, reader.here(), static_cast<GLint>(length));
    // A binary the driver no longer takes (another build of it) fails to link; its error, if any, is not kept.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) log("SHADER: [%s] kept binary refused by the driver; compiling", name.c_str());
    return linked == GL_TRUE;
}

void ProgramBinaryCache::save(const std::string& name, uint64_t sourceHash, unsigned int program) {
    // A folder that cannot be written stays so for every program: tried once.
    if (!enabled() || saveFailed_) return;
    GLint size = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &size);
    // The limit is the one load applies, so nothing is written that load would refuse for its
    // size.
    if (size <= 0 || static_cast<uint32_t>(size) > kMaxBinaryBytes) return;
    std::vector<char> binary(static_cast<size_t>(size));
    GLsizei length = 0;
    GLenum format = 0;
    auto getBinary = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(getBinary_);
    getBinary(program, size, &length, &format, binary.data());
    if (glGetError() != GL_NO_ERROR || length <= 0) return;
    // Uses length, the count the driver wrote, rather than size, the room it was offered.
    std::vector<char> out(kMagic, kMagic + sizeof kMagic);
    put(out, static_cast<uint32_t>(driver_.size()));
    out.insert(out.end(), driver_.begin(), driver_.end());
    put(out, sourceHash);
    put(out, format);
    put(out, static_cast<uint32_t>(length));
    out.insert(out.end(), binary.data(), binary.data() + length);

    // Written aside and renamed, so a start running beside this one reads the old file or the new one whole.
    const std::string file = fileFor(name);
    // The process id keeps two processes that save the same program from writing into one
    // temporary file.
    const std::string aside = file + "." + std::to_string(::getpid()) + ".tmp";
    bool written = FileUtils::createDirectory(folder_.substr(0, folder_.size() - 1));
    if (written) {
        // The inner scope closes the stream before the rename, and a failed open, write or flush
        // leaves written false.
        std::ofstream stream(aside, std::ios::binary | std::ios::trunc);
        written = stream && stream.write(out.data(), static_cast<std::streamsize>(out.size())) && stream.flush();
    }
    written = written && std::rename(aside.c_str(), file.c_str()) == 0;
    if (!written) {
        std::remove(aside.c_str());
        log("SHADER: [%s] cannot keep the program binary in %s", name.c_str(), folder_.c_str());
        saveFailed_ = true;
    }
}

} // namespace engine
