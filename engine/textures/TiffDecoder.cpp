/*
 * Decodes a TIFF held in memory by giving libtiff a set of callbacks over the caller's buffer. One
 * Source on the stack of decode carries the read position and the first error, and both the input
 * callbacks and the message handlers receive it. The decoder opens the file, checks the size, lets
 * libtiff's RGBA reader fill the pixel buffer and then rewrites its words as bytes. An error
 * reported at any of these steps ends in false with a reason, and the output is filled only at the
 * very end.
 */
#include "engine/textures/TiffDecoder.h"

#include "engine/base/Log.h"
#include "engine/textures/Image.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Borrows data and label, so both must outlive the TIFF handle. The position may lie past the size
// after a seek; readBytes then returns 0.
struct Source {
    const unsigned char* data;
    uint64_t size;
    uint64_t pos;
    const char* label;
    bool failed;
    char message[256];
};

// Copies what is left when less than the request remains: at position 96 of 100 bytes, a request
// for 10 gives 4, and the next one gives 0.
tmsize_t readBytes(thandle_t handle, void* buffer, tmsize_t length) {
    auto* source = static_cast<Source*>(handle);
    if (length <= 0 || source->pos >= source->size) return 0;
    uint64_t count = std::min<uint64_t>(static_cast<uint64_t>(length), source->size - source->pos);
    std::memcpy(buffer, source->data + source->pos, static_cast<size_t>(count));
    source->pos += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) {
    return 0;
}

// The offset is unsigned, so a negative one arrives as a huge value and is refused. Testing the
// offset before the sum keeps the addition from wrapping.
toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
    auto* source = static_cast<Source*>(handle);
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return static_cast<toff_t>(-1);
    uint64_t base = whence == SEEK_CUR ? source->pos : whence == SEEK_END ? source->size : 0;
    if (offset > UINT64_MAX / 2 || base + offset > UINT64_MAX / 2) return static_cast<toff_t>(-1);
    source->pos = base + offset;
    return source->pos;
}

// The buffer belongs to the caller, so closing the handle frees nothing here.
int closeNothing(thandle_t) {
    return 0;
}

toff_t sizeOf(thandle_t handle) {
    return static_cast<Source*>(handle)->size;
}

// libtiff only reads through a mapping opened for reading.
int mapBytes(thandle_t handle, void** base, toff_t* size) {
    auto* source = static_cast<Source*>(handle);
    *base = const_cast<unsigned char*>(source->data);
    *size = source->size;
    // Answering 1 says the mapping worked, so libtiff can read the caller's bytes in place instead
    // of copying them through readBytes.
    return 1;
}

void unmapNothing(thandle_t, void*, toff_t) {}

// The first error explains the rejection; any error at all rejects the file.
int onError(TIFF*, void* user, const char* module, const char* format, va_list args) {
    auto* source = static_cast<Source*>(user);
    if (!source->failed) {
        char text[200];
        std::vsnprintf(text, sizeof text, format, args);
        std::snprintf(source->message, sizeof source->message, "%s%s%s", module ? module : "", module ? ": " : "",
                      text);
    }
    source->failed = true;
    // A result of 1 marks the message as handled, which keeps libtiff from passing it on to its
    // global handler.
    return 1;
}

int onWarning(TIFF*, void* user, const char* module, const char* format, va_list args) {
    auto* source = static_cast<Source*>(user);
    char text[200];
    std::vsnprintf(text, sizeof text, format, args);
    log("IMAGE: [%s] %s%s%s", source->label, module ? module : "", module ? ": " : "", text);
    return 1;
}

// Scales 0..65535 to 0..255, rounding to nearest: 128 gives 0, 129 gives 1, 32768 gives 128 and
// 65535 gives 255. The largest product still fits 32 bits.
uint8_t eightBits(uint16_t v) {
    return static_cast<uint8_t>((v * 255u + 32767u) / 65535u);
}

// libtiff's own routine for 16-bit grey drops the alpha; this one keeps it (straight, as the 8-bit routine does).
// The reader hands w x h pixels of samplesperpixel 16-bit samples at pp and skips fromskew pixels after each row.
void putGreyAlpha16(TIFFRGBAImage* img, uint32_t* cp, uint32_t, uint32_t, uint32_t w, uint32_t h, int32_t fromskew,
                    int32_t toskew, unsigned char* pp) {
    const size_t pixelBytes = static_cast<size_t>(img->samplesperpixel) * 2;
    const bool inverted = img->photometric == PHOTOMETRIC_MINISWHITE;
    for (; h > 0; --h) {
        for (uint32_t i = 0; i < w; ++i, pp += pixelBytes) {
            // The samples are copied out because pp need not be aligned for 16-bit access. Samples
            // after the second are stepped over by pixelBytes.
            uint16_t sample[2];
            std::memcpy(sample, pp, sizeof sample);
            // Only grey is inverted for a min-is-white picture, so a stored 65535 becomes 0; the
            // alpha is taken as it stands.
            uint32_t grey = eightBits(inverted ? static_cast<uint16_t>(65535u - sample[0]) : sample[0]);
            *cp++ = grey | grey << 8 | grey << 16 | static_cast<uint32_t>(eightBits(sample[1])) << 24;
        }
        // Both skips count pixels, and toskew is signed, so the reader can also have rows written
        // from the bottom up.
        cp += toskew;
        pp += static_cast<ptrdiff_t>(fromskew) * static_cast<ptrdiff_t>(pixelBytes);
    }
}

struct OptionsFree {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

struct TiffClose {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// Frees what TIFFRGBAImageBegin set up inside the struct; the struct itself lives on the stack of
// decode.
struct RgbaEnd {
    void operator()(TIFFRGBAImage* image) const { TIFFRGBAImageEnd(image); }
};

} // namespace

bool TiffDecoder::decode(const unsigned char* data, size_t size, const std::string& label, DecodedImage& out,
                         std::string& reason) {
    // Declared first so that it is destroyed last: the handle closed on return still points to it.
    Source source{data, size, 0, label.c_str(), false, {0}};
    std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) {
        reason = "out of memory";
        return false;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), &onError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), &onWarning, &source);
    // No strip, tile or table of a picture within the caps needs more in one allocation.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), static_cast<tmsize_t>(Image::kMaxBytes));
    std::unique_ptr<TIFF, TiffClose> tiff(TIFFClientOpenExt(label.c_str(), "r", &source, &readBytes, &writeNothing,
                                                            &seekTo, &closeNothing, &sizeOf, &mapBytes, &unmapNothing,
                                                            options.get()));
    // The handler may have recorded an error although a handle came back, so both are tested.
    if (!tiff || source.failed) {
        reason = source.failed ? source.message : "unreadable header";
        return false;
    }
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height)) {
        reason = "no picture size";
        return false;
    }
    // Tested before the pixel buffer is allocated, since its size comes straight from these header
    // fields.
    if (!withinImageLimits(width, height)) {
        reason = "too large";
        return false;
    }
    char message[1024] = {0};
    TIFFRGBAImage rgba{};
    if (!TIFFRGBAImageOK(tiff.get(), message) || !TIFFRGBAImageBegin(&rgba, tiff.get(), 1, message)) {
        reason = source.failed ? source.message : message;
        return false;
    }
    // Taken only once Begin has succeeded. Declared after the handle, it ends the reader before
    // the handle is closed.
    std::unique_ptr<TIFFRGBAImage, RgbaEnd> ending(&rgba);
    // Begin fills in the whole struct, so the orientation has to be set after it. It makes row 0
    // the top row.
    rgba.req_orientation = ORIENTATION_TOPLEFT;
    bool grey = rgba.photometric == PHOTOMETRIC_MINISBLACK || rgba.photometric == PHOTOMETRIC_MINISWHITE;
    if (grey && rgba.alpha && rgba.isContig && rgba.bitspersample == 16 && rgba.samplesperpixel >= 2)
        rgba.put.contig = &putGreyAlpha16;
    // libtiff's reader writes one 32-bit ABGR word a pixel; the words become bytes in place.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // The failed flag is tested as well, because the reader can report an error and still return
    // success.
    if (!TIFFRGBAImageGet(&rgba, reinterpret_cast<uint32_t*>(pixels.data()), width, height) || source.failed) {
        reason = source.failed ? source.message : "cannot be read";
        return false;
    }
    // The RGBA reader multiplies unassociated alpha into colour pictures; associated alpha already is. Grey with
    // unassociated alpha comes out straight.
    bool premultiplied = !(grey && rgba.alpha == EXTRASAMPLE_UNASSALPHA);
    // Each word is copied out before its four bytes are overwritten. The TIFFGet macros work by
    // shifts, so the result is R, G, B, A on any byte order. With premultiplied alpha 100, a red
    // of 120 becomes 100; in a straight picture it stays 120.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        uint32_t word;
        std::memcpy(&word, &pixels[i], 4);
        auto alpha = static_cast<unsigned char>(TIFFGetA(word));
        // A file's associated alpha can be smaller than its colour, which premultiplied pixels never are.
        unsigned char cap = premultiplied ? alpha : 255;
        pixels[i] = std::min(static_cast<unsigned char>(TIFFGetR(word)), cap);
        pixels[i + 1] = std::min(static_cast<unsigned char>(TIFFGetG(word)), cap);
        pixels[i + 2] = std::min(static_cast<unsigned char>(TIFFGetB(word)), cap);
        pixels[i + 3] = alpha;
    }
    out.rgba = std::move(pixels);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.premultiplied = premultiplied;
    // Tells whether the file declares an alpha channel, not whether some pixel is transparent.
    out.hasAlpha = rgba.alpha != 0;
    return true;
}

} // namespace engine
