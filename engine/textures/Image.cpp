/*
 * Turns encoded PNG, JPEG or TIFF bytes, or raw RGBA pixels, into one pixel buffer with its size
 * and alpha flags, and writes that buffer back to disk. File loading goes through the in-memory
 * path, which picks a codec by the leading bytes and not by the file name, then premultiplies what
 * the codec returns. The members are assigned only once the input has been accepted, so a failed
 * load leaves the former picture in place. The validity checks run the same decode on a throwaway
 * object.
 */
#include "engine/textures/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include "engine/textures/JpegCodec.h"
#include "engine/textures/PngCodec.h"
#include "engine/textures/TiffDecoder.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

// Both sides are checked before they are multiplied, so the product stays at or below 8192 * 8192
// * 4 = 268435456 and fits even a 32-bit size_t. The byte cap is the tighter rule for big
// pictures: 4096x4096 needs exactly 67108864 bytes and passes, 8192x2049 does not.
bool withinImageLimits(unsigned long width, unsigned long height) {
    return width > 0 && height > 0 && width <= static_cast<unsigned long>(Image::kMaxSide) &&
           height <= static_cast<unsigned long>(Image::kMaxSide) &&
           static_cast<size_t>(width) * static_cast<size_t>(height) * 4 <= Image::kMaxBytes;
}

namespace {

enum class Format { Unknown, Png, Jpeg, Tiff };

// Each test checks the size before it reads a byte, so input shorter than a signature falls
// through to Unknown.
Format sniff(const unsigned char* data, size_t size) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, png, 8) == 0) return Format::Png;
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::Jpeg;
    // Classic TIFF (42) or BigTIFF (43), little- or big-endian.
    if (size >= 4 && ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0) ||
                      (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43))))
        return Format::Tiff;
    return Format::Unknown;
}

// The whole file through its format's decoder; explains a rejection in reason.
bool decode(const unsigned char* data, size_t size, const std::string& label, DecodedImage& out, std::string& reason) {
    if (!data || size == 0) {
        reason = "empty";
        return false;
    }
    switch (sniff(data, size)) {
    case Format::Png:
        return PngCodec::decode(data, size, label, out, reason);
    case Format::Jpeg:
        return JpegCodec::decode(data, size, out, reason);
    case Format::Tiff:
        return TiffDecoder::decode(data, size, label, out, reason);
    case Format::Unknown:
        break;
    }
    reason = "not a PNG, JPEG or TIFF";
    return false;
}

// Only the text is lowered before the comparison, so the suffix must be given in lower case.
bool hasSuffix(const std::string& text, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (text.size() < n) return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may have.
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    return true;
}

} // namespace

bool Image::initWithImageFile(const std::string& name) {
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(name);
    if (bytes.empty()) {
        log("IMAGE: [%s] cannot be read", name.c_str());
        return false;
    }
    return initWithImageData(bytes.data(), bytes.size(), name);
}

bool Image::initWithImageData(const unsigned char* data, size_t size, const std::string& label) {
    DecodedImage decoded;
    std::string reason;
    if (!decode(data, size, label, decoded, reason)) {
        log("IMAGE: [%s] rejected: %s", label.c_str(), reason.c_str());
        return false;
    }
    // Colours that are already multiplied must be left alone, since a second pass would darken
    // every translucent pixel.
    if (!decoded.premultiplied) {
        for (size_t i = 0; i < decoded.rgba.size(); i += 4) {
            unsigned char* p = &decoded.rgba[i];
            unsigned alpha = p[3];
            if (alpha == 255) continue;
            // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100. At alpha 0 the colour becomes 0.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>((p[c] * alpha + 127) / 255);
        }
    }
    pixels_ = std::move(decoded.rgba);
    width_ = decoded.width;
    height_ = decoded.height;
    premultiplied_ = true;
    hasAlpha_ = decoded.hasAlpha;
    return true;
}

// The buffer must hold width * height * 4 bytes; its length cannot be checked here. The pixels are
// stored unchanged, with the caller's word on whether they are premultiplied, and the picture
// counts as having alpha whatever the values are.
bool Image::initWithRawData(const unsigned char* rgba, int width, int height, bool premultiplied) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > kMaxBytes) {
        log("IMAGE: [raw %dx%d] rejected", width, height);
        return false;
    }
    pixels_.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    width_ = width;
    height_ = height;
    premultiplied_ = premultiplied;
    hasAlpha_ = true;
    return true;
}

bool Image::isValidImageData(const unsigned char* data, size_t size, const std::string& label) {
    Image probe;
    return probe.initWithImageData(data, size, label);
}

// A path that cannot be resolved or opened gives false without a log line; an empty file reaches
// the decoder and is logged as rejected there.
bool Image::isValidImageFile(const std::string& name) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(full.c_str(), "rb"), &std::fclose);
    if (!file) return false;
    std::vector<unsigned char> bytes;
    unsigned char chunk[64 * 1024];
    size_t got;
    // The cap is tested after each chunk is appended, so the buffer never grows more than 64 KiB
    // past it.
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
        // Far beyond any acceptable picture: not worth reading on.
        if (bytes.size() > kMaxBytes) return false;
    }
    return isValidImageData(bytes.data(), bytes.size(), name);
}

// Division by alpha happens only when alpha is written too. With withAlpha false the stored
// colours go out as they are, so premultiplied pixels look as if laid over black.
bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    if (pixels_.empty()) {
        log("IMAGE: [%s] nothing to save", path.c_str());
        return false;
    }
    int channels = withAlpha ? 4 : 3;
    size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    std::vector<unsigned char> out(count * channels);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = &pixels_[i * 4];
        unsigned alpha = p[3];
        for (int c = 0; c < 3; ++c) {
            // Alpha 0 would divide by zero and alpha 255 changes nothing, so both are skipped.
            // Colour 100 at alpha 128 becomes (25500 + 64) / 128 = 199; the minimum catches a
            // colour larger than its alpha, which would exceed 255.
            unsigned value = p[c];
            if (premultiplied_ && withAlpha && alpha != 0 && alpha != 255)
                value = std::min(255u, (value * 255 + alpha / 2) / alpha);
            out[i * channels + c] = static_cast<unsigned char>(value);
        }
        if (withAlpha) out[i * channels + 3] = p[3];
    }
    // Encoding finishes in memory before the file is opened, because opening with "wb" empties an
    // existing file; a failed encode leaves that file untouched.
    std::vector<unsigned char> encoded;
    bool jpeg = hasSuffix(path, ".jpg") || hasSuffix(path, ".jpeg");
    bool ok = jpeg ? JpegCodec::encode(out.data(), width_, height_, channels, 90, encoded)
                   : PngCodec::encode(out.data(), width_, height_, channels, encoded);
    if (!ok || encoded.empty()) {
        log("IMAGE: [%s] cannot be encoded", path.c_str());
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    // The explicit flush brings out errors of buffered writes while they can still be reported;
    // the result of the closing fclose is discarded.
    if (!file || std::fwrite(encoded.data(), 1, encoded.size(), file.get()) != encoded.size() ||
        std::fflush(file.get()) != 0) {
        log("IMAGE: [%s] cannot be written", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
