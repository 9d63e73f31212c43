#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;
class Texture2D;

/// What a renderer hooks into textures: it uploads a texture when it first draws it (or when its pixels'
/// version changed) and stores its own handle in it; it is told when a texture with a handle goes away.
class TextureBackend {
public:
    virtual ~TextureBackend() = default;
    /// Called from the texture's destructor while its handle is still set.
    virtual void textureDestroyed(Texture2D& texture) = 0;
};

/// Picture kept for drawing: RGBA8888 premultiplied pixels (kept in memory after upload) and the renderer's
/// handle once it uploaded them.
class Texture2D : public Ref {
public:
    /// A new texture with one reference, owned by the caller.
    Texture2D();
    ~Texture2D() override;

    /// Copies the image's pixels.
    bool initWithImage(const Image* image);
    /// Copies width x height RGBA8888 pixels, top row first.
    bool initWithData(const unsigned char* rgba, int width, int height, bool premultiplied = true);
    /// Replaces the pixels (same size or new); bumps the version so a renderer uploads again.
    bool updatePixels(const unsigned char* rgba, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Size in points: pixels divided by the content scale factor in force.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size(float(width_), float(height_)); }
    const std::vector<unsigned char>& getPixels() const { return pixels_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// Bytes held by the pixels.
    size_t getByteSize() const { return pixels_.size(); }

    /// Renderer's handle (0 = not uploaded) and the pixel version it uploaded.
    unsigned int getHandle() const { return handle_; }
    void setHandle(unsigned int handle, uint64_t uploadedVersion);
    uint64_t getUploadedVersion() const { return uploadedVersion_; }
    /// Starts at 1; every pixel change adds one.
    uint64_t getVersion() const { return version_; }
    bool needsUpload() const { return handle_ == 0 || uploadedVersion_ != version_; }

    /// Where the pixels came from (full path or cache key), for logs and statistics.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    /// Borrowed: must outlive every texture. Null detaches the renderer.
    static void setBackend(TextureBackend* backend);
    static TextureBackend* getBackend();
    /// Textures alive and the bytes their pixels hold, over the whole process.
    static size_t liveCount();
    static size_t liveBytes();

private:
    void setPixels(std::vector<unsigned char> pixels, int width, int height);

    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = true;
    unsigned int handle_ = 0;
    uint64_t version_ = 1, uploadedVersion_ = 0;
    std::string path_;
};

/// The director's content scale factor, which turns pixels into points. Engine thread only.
float contentScaleFactor();
void setContentScaleFactor(float factor);

} // namespace engine
