#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Decoded picture: RGBA8888 pixels, top row first, alpha premultiplied into the colour.
class Image : public Ref {
public:
    /// Largest width or height accepted, in pixels.
    static constexpr int kMaxSide = 8192;
    /// Largest decoded size accepted, in bytes.
    static constexpr size_t kMaxBytes = 64u * 1024u * 1024u;

    /// A new image with one reference, owned by the caller.
    Image() = default;

    /// Decodes a PNG, JPEG or TIFF file found through the file lookup; false (logged) when it cannot.
    bool initWithImageFile(const std::string& name);
    /// Decodes a PNG, JPEG or TIFF held in memory, the whole file; false (logged) when any part of it is wrong or
    /// the header announces more than the caps (checked before any pixel is allocated). Label names the data in
    /// the log.
    bool initWithImageData(const unsigned char* data, size_t size, const std::string& label = "memory");
    /// Copies RGBA8888 pixels, top row first.
    bool initWithRawData(const unsigned char* rgba, int width, int height, bool premultiplied);

    /// True when initWithImageData would accept the data (it runs it); a rejection is logged under the label.
    static bool isValidImageData(const unsigned char* data, size_t size, const std::string& label = "memory");
    /// The same for a file (through the file lookup); a missing file is not valid.
    static bool isValidImageFile(const std::string& name);

    /// Writes PNG, or JPEG for a ".jpg"/".jpeg" path; colours are un-premultiplied on the way out.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const unsigned char* getData() const { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// True when the source carried an alpha channel.
    bool hasAlpha() const { return hasAlpha_; }
    const std::vector<unsigned char>& pixels() const { return pixels_; }

private:
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = false;
    bool hasAlpha_ = false;
};

} // namespace engine
