// libFuzzer target: reading the entries of a zip archive held in memory, as the start-animation download is read.
#include "engine/base/Log.h"
#include "framework/resource/LMLocalize.h"

#include <minizip/unzip.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The archive bytes with a read position, standing in for an open file. It does not own the bytes.
struct Memory {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

voidpf openMemory(voidpf opaque, const void*, int) {
    static_cast<Memory*>(opaque)->pos = 0;
    return opaque;
}

uLong readMemory(voidpf, voidpf stream, void* buffer, uLong length) {
    auto* m = static_cast<Memory*>(stream);
    // Short reads are normal at the end: with size 10, position 8 and length 4, only 2 bytes are
    // copied. At or past the end the count is 0.
    size_t count = m->pos >= m->size ? 0 : std::min<size_t>(length, m->size - m->pos);
    if (count) std::memcpy(buffer, m->data + m->pos, count);
    m->pos += count;
    return static_cast<uLong>(count);
}

uLong writeNothing(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T tellMemory(voidpf, voidpf stream) {
    return static_cast<Memory*>(stream)->pos;
}

long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<Memory*>(stream);
    ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_CUR ? m->pos : origin == ZLIB_FILEFUNC_SEEK_END ? m->size : 0;
    // The offset is unsigned and tested alone first, so the sum cannot wrap round. With size 100,
    // position 90 and offset 20, the sum 110 is refused and the position stays.
    if (offset > m->size || base + offset > m->size) return -1;
    m->pos = static_cast<size_t>(base + offset);
    return 0;
}

int closeMemory(voidpf, voidpf) {
    // Nothing to free: the stream is the caller's stack object.
    return 0;
}

int noError(voidpf, voidpf) {
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    Memory memory{data, size, 0};
    zlib_filefunc64_def io{};
    io.zopen64_file = &openMemory;
    io.zread_file = &readMemory;
    io.zwrite_file = &writeNothing;
    io.ztell64_file = &tellMemory;
    io.zseek64_file = &seekMemory;
    io.zclose_file = &closeMemory;
    io.zerror_file = &noError;
    io.opaque = &memory;
    unzFile zip = unzOpen2_64("memory.zip", &io);
    // Most inputs are not archives and end here.
    if (!zip) return 0;
    // Names first: the reader moves the archive's current entry.
    std::vector<std::string> names;
    // The limit of 16 bounds the time spent on one input.
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK && names.size() < 16; more = unzGoToNextFile(zip)) {
        char name[256];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        names.emplace_back(name);
    }
    names.emplace_back("absent entry");
    for (const std::string& name : names) {
        // A value that a failed read must overwrite with 0, or the check below traps.
        unsigned long length = 12345;
        std::unique_ptr<unsigned char[]> entry(lorimat::LMLocalize::getFileDataFromZip(zip, name, &length));
        if (!entry && length != 0) __builtin_trap();
        // A returned entry must keep to the size limit and carry a zero byte just after its data,
        // at index length.
        if (entry && (length > lorimat::LMLocalize::MaxZipEntrySize || entry[length] != 0)) __builtin_trap();
    }
    unzClose(zip);
    return 0;
}
