// libtiff, loaded by the host at the first TIFF it decodes instead of at the start: libtiff and the six libraries it
// needs slow every start, and the app ships no TIFF. The definitions below stand in for the libtiff calls of the
// engine's TIFF decoder and forward them to the library once it is loaded; linked into the host alone, which is
// linked with --as-needed and so does not need libtiff at the start. Tests link libtiff itself.
#include "engine/platform/SharedLibrary.h"

#include <tiffio.h>

#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>

namespace {

// The calls forwarded: the table's member, then the library's symbol.
#define LM_TIFF_CALLS(X)                                                                                               \
    X(openOptionsAlloc, TIFFOpenOptionsAlloc)                                                                          \
    X(openOptionsFree, TIFFOpenOptionsFree)                                                                            \
    X(openOptionsSetErrorHandlerExtR, TIFFOpenOptionsSetErrorHandlerExtR)                                              \
    X(openOptionsSetWarningHandlerExtR, TIFFOpenOptionsSetWarningHandlerExtR)                                          \
    X(openOptionsSetMaxSingleMemAlloc, TIFFOpenOptionsSetMaxSingleMemAlloc)                                            \
    X(clientOpenExt, TIFFClientOpenExt)                                                                                \
    X(close, TIFFClose)                                                                                                \
    X(vGetField, TIFFVGetField)                                                                                        \
    X(rgbaImageOK, TIFFRGBAImageOK)                                                                                    \
    X(rgbaImageBegin, TIFFRGBAImageBegin)                                                                              \
    X(rgbaImageGet, TIFFRGBAImageGet)                                                                                  \
    X(rgbaImageEnd, TIFFRGBAImageEnd)

struct Tiff {
    std::unique_ptr<engine::SharedLibrary> library;
#define LM_TIFF_MEMBER(member, symbol) decltype(&::symbol) member = nullptr;
    LM_TIFF_CALLS(LM_TIFF_MEMBER)
#undef LM_TIFF_MEMBER
};

std::atomic<const Tiff*> gLoaded{nullptr};

// Null (logged once) when libtiff cannot be loaded or lacks a call. Never unloaded once loaded.
const Tiff* libtiff() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto loaded = std::make_unique<Tiff>();
        loaded->library = engine::SharedLibrary::open("libtiff.so.6");
        if (!loaded->library) return;
        bool complete = true;
#define LM_TIFF_RESOLVE(member, symbol) complete = loaded->library->resolve(loaded->member, #symbol) && complete;
        LM_TIFF_CALLS(LM_TIFF_RESOLVE)
#undef LM_TIFF_RESOLVE
        if (complete) gLoaded = loaded.release();
    });
    return gLoaded;
}

} // namespace

extern "C" {

// Without the library no options are made, so the decoder goes no further.
TIFFOpenOptions* TIFFOpenOptionsAlloc(void) {
    const Tiff* t = libtiff();
    return t ? t->openOptionsAlloc() : nullptr;
}

// The calls below take what only a loaded library made.
void TIFFOpenOptionsFree(TIFFOpenOptions* options) {
    if (const Tiff* t = gLoaded) t->openOptionsFree(options);
}

void TIFFOpenOptionsSetErrorHandlerExtR(TIFFOpenOptions* options, TIFFErrorHandlerExtR handler, void* user) {
    if (const Tiff* t = gLoaded) t->openOptionsSetErrorHandlerExtR(options, handler, user);
}

void TIFFOpenOptionsSetWarningHandlerExtR(TIFFOpenOptions* options, TIFFErrorHandlerExtR handler, void* user) {
    if (const Tiff* t = gLoaded) t->openOptionsSetWarningHandlerExtR(options, handler, user);
}

void TIFFOpenOptionsSetMaxSingleMemAlloc(TIFFOpenOptions* options, tmsize_t bytes) {
    if (const Tiff* t = gLoaded) t->openOptionsSetMaxSingleMemAlloc(options, bytes);
}

TIFF* TIFFClientOpenExt(const char* name, const char* mode, thandle_t handle, TIFFReadWriteProc read,
                        TIFFReadWriteProc write, TIFFSeekProc seek, TIFFCloseProc close, TIFFSizeProc size,
                        TIFFMapFileProc map, TIFFUnmapFileProc unmap, TIFFOpenOptions* options) {
    const Tiff* t = gLoaded;
    return t ? t->clientOpenExt(name, mode, handle, read, write, seek, close, size, map, unmap, options) : nullptr;
}

void TIFFClose(TIFF* file) {
    if (const Tiff* t = gLoaded) t->close(file);
}

int TIFFGetField(TIFF* file, uint32_t tag, ...) {
    const Tiff* t = gLoaded;
    if (!t) return 0;
    va_list args;
    va_start(args, tag);
    int found = t->vGetField(file, tag, args);
    va_end(args);
    return found;
}

int TIFFRGBAImageOK(TIFF* file, char message[1024]) {
    const Tiff* t = gLoaded;
    return t ? t->rgbaImageOK(file, message) : 0;
}

int TIFFRGBAImageBegin(TIFFRGBAImage* image, TIFF* file, int stop, char message[1024]) {
    const Tiff* t = gLoaded;
    return t ? t->rgbaImageBegin(image, file, stop, message) : 0;
}

int TIFFRGBAImageGet(TIFFRGBAImage* image, uint32_t* raster, uint32_t width, uint32_t height) {
    const Tiff* t = gLoaded;
    return t ? t->rgbaImageGet(image, raster, width, height) : 0;
}

void TIFFRGBAImageEnd(TIFFRGBAImage* image) {
    if (const Tiff* t = gLoaded) t->rgbaImageEnd(image);
}

} // extern "C"
