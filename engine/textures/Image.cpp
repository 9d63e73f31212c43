#include "engine/textures/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

enum class Format { Unknown, Png, Jpeg };

Format sniff(const unsigned char* data, size_t size) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, png, 8) == 0) return Format::Png;
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::Jpeg;
    return Format::Unknown;
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// A PNG is complete when its chunks run, each within the data, up to an IEND chunk.
bool pngComplete(const unsigned char* data, size_t size) {
    size_t pos = 8;
    while (pos + 12 <= size) {
        uint32_t length = bigEndian32(data + pos);
        if (length > size - pos - 12) return false;
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0) return true;
        pos += 12 + length;
    }
    return false;
}

// A JPEG is complete when an end-of-image marker closes it (trailing padding allowed).
bool jpegComplete(const unsigned char* data, size_t size) {
    for (size_t i = size; i >= 2 && i + 4096 >= size; --i)
        if (data[i - 2] == 0xff && data[i - 1] == 0xd9) return true;
    return false;
}

// Format check, completeness and size caps; explains the rejection in reason.
bool acceptable(const unsigned char* data, size_t size, const char** reason) {
    if (!data || size == 0) {
        *reason = "empty";
        return false;
    }
    Format format = sniff(data, size);
    if (format == Format::Unknown) {
        *reason = "not a PNG or JPEG";
        return false;
    }
    if (size > static_cast<size_t>(INT32_MAX) ||
        (format == Format::Png ? !pngComplete(data, size) : !jpegComplete(data, size))) {
        *reason = "truncated";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels)) {
        *reason = "unreadable header";
        return false;
    }
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide ||
        static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > Image::kMaxBytes) {
        *reason = "too large";
        return false;
    }
    return true;
}

struct StbFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

bool hasSuffix(const std::string& text, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    return true;
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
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
    const char* reason = nullptr;
    if (!acceptable(data, size, &reason)) {
        log("IMAGE: [%s] rejected: %s", label.c_str(), reason);
        return false;
    }
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, StbFree> decoded(
        stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4));
    if (!decoded) {
        log("IMAGE: [%s] cannot be decoded: %s", label.c_str(), stbi_failure_reason());
        return false;
    }
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    pixels_.assign(decoded.get(), decoded.get() + count * 4);
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = &pixels_[i * 4];
        unsigned alpha = p[3];
        if (alpha == 255) continue;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned char>((p[c] * alpha + 127) / 255);
    }
    width_ = width;
    height_ = height;
    premultiplied_ = true;
    hasAlpha_ = channels == 2 || channels == 4;
    return true;
}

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

bool Image::isValidImageData(const unsigned char* data, size_t size) {
    const char* reason = nullptr;
    if (!acceptable(data, size, &reason)) return false;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, StbFree> decoded(
        stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4));
    return decoded != nullptr;
}

bool Image::isValidImageFile(const std::string& name) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(full.c_str(), "rb"), &std::fclose);
    if (!file) return false;
    std::vector<unsigned char> bytes;
    unsigned char chunk[64 * 1024];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
        // Far beyond any acceptable picture: not worth reading on.
        if (bytes.size() > kMaxBytes) return false;
    }
    return isValidImageData(bytes.data(), bytes.size());
}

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
            unsigned value = p[c];
            if (premultiplied_ && withAlpha && alpha != 0 && alpha != 255)
                value = std::min(255u, (value * 255 + alpha / 2) / alpha);
            out[i * channels + c] = static_cast<unsigned char>(value);
        }
        if (withAlpha) out[i * channels + 3] = p[3];
    }
    std::vector<unsigned char> encoded;
    bool jpeg = hasSuffix(path, ".jpg") || hasSuffix(path, ".jpeg");
    int ok =
        jpeg ? stbi_write_jpg_to_func(&appendBytes, &encoded, width_, height_, channels, out.data(), 90)
             : stbi_write_png_to_func(&appendBytes, &encoded, width_, height_, channels, out.data(), width_ * channels);
    if (!ok || encoded.empty()) {
        log("IMAGE: [%s] cannot be encoded", path.c_str());
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || std::fwrite(encoded.data(), 1, encoded.size(), file.get()) != encoded.size() ||
        std::fflush(file.get()) != 0) {
        log("IMAGE: [%s] cannot be written", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
