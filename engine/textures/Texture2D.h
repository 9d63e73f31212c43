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

/// Picture kept for drawing: RGBA8888 premultiplied pixels and the renderer's handle once it uploaded them. A
/// texture read from a file lets its pixels go once they are uploaded and reads the file again when they are asked
/// for (a lost context uploads them again).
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
    /// The pixels; read from the source file again when they were let go (empty, logged, when that fails).
    const std::vector<unsigned char>& getPixels() const;
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    /// Bytes of the picture, held in memory or by the renderer.
    size_t getByteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

    /// The file the pixels came from, so they can be read again; initWithData and updatePixels clear it.
    void setSourceFile(const std::string& fullPath) { sourceFile_ = fullPath; }
    const std::string& getSourceFile() const { return sourceFile_; }
    /// Lets the in-memory pixels go when a source file can give them back; the renderer calls it after an upload.
    void releasePixelsIfReloadable();
    bool hasPixelsInMemory() const { return !pixels_.empty(); }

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
    /// Textures alive and the bytes of their pictures (getByteSize), over the whole process.
    static size_t liveCount();
    static size_t liveBytes();

private:
    void setPixels(std::vector<unsigned char> pixels, int width, int height);

    // Empty while let go; getPixels() fills it again from the source file.
    mutable std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = true;
    unsigned int handle_ = 0;
    uint64_t version_ = 1, uploadedVersion_ = 0;
    std::string path_;
    std::string sourceFile_;
};

/// The director's content scale factor, which turns pixels into points. Engine thread only.
float contentScaleFactor();
void setContentScaleFactor(float factor);

} // namespace engine
