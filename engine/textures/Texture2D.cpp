/*
 * Holds a texture's RGBA pixels on the CPU side and tracks their upload through a handle and
 * version numbers. New pixels pass through setPixels(), which raises the version and corrects the
 * global byte count. Once a texture has a handle and a source file its pixels can be dropped, and
 * getPixels() reads them back on demand.
 */
#include "engine/textures/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/textures/Image.h"

#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<TextureBackend*> g_backend{nullptr};
std::atomic<size_t> g_liveCount{0};
std::atomic<size_t> g_liveBytes{0};
} // namespace

float contentScaleFactor() {
    return Director::getInstance()->getContentScaleFactor();
}

void setContentScaleFactor(float factor) {
    Director::getInstance()->setContentScaleFactor(factor);
}

Texture2D::Texture2D() {
    g_liveCount.fetch_add(1, std::memory_order_relaxed);
}

Texture2D::~Texture2D() {
    // A handle of 0 means there is nothing for the backend to release.
    if (handle_ != 0) {
        if (TextureBackend* backend = g_backend.load()) backend->textureDestroyed(*this);
    }
    g_liveBytes.fetch_sub(getByteSize(), std::memory_order_relaxed);
    g_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

void Texture2D::setPixels(std::vector<unsigned char> pixels, int width, int height) {
    // The old size is subtracted before the fields change and the new one added after, so the
    // total stays balanced when a texture is refilled.
    g_liveBytes.fetch_sub(getByteSize(), std::memory_order_relaxed);
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    g_liveBytes.fetch_add(getByteSize(), std::memory_order_relaxed);
    ++version_;
}

const std::vector<unsigned char>& Texture2D::getPixels() const {
    if (!pixels_.empty() || sourceFile_.empty() || width_ <= 0 || height_ <= 0) return pixels_;
    Image image;
    // The file may have changed since; other dimensions would contradict width_ and height_, so
    // the caller gets the empty buffer instead.
    if (!image.initWithImageFile(sourceFile_) || image.getWidth() != width_ || image.getHeight() != height_) {
        log("TEXTURE: [%s] pixels cannot be read again from the file", path_.c_str());
        return pixels_;
    }
    pixels_ = image.pixels();
    return pixels_;
}

void Texture2D::releasePixelsIfReloadable() {
    if (sourceFile_.empty() || handle_ == 0) return;
    // Swapping with a temporary frees the memory, whereas clear() would keep the capacity.
    std::vector<unsigned char>().swap(pixels_);
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->getDataLen() == 0) {
        log("TEXTURE: [%s] no image to take pixels from", path_.c_str());
        return false;
    }
    premultiplied_ = image->hasPremultipliedAlpha();
    // A source file set before this call is forgotten, so it has to be assigned afterwards.
    sourceFile_.clear();
    setPixels(image->pixels(), image->getWidth(), image->getHeight());
    return true;
}

bool Texture2D::initWithData(const unsigned char* rgba, int width, int height, bool premultiplied) {
    if (!rgba || width <= 0 || height <= 0) {
        log("TEXTURE: [%s] bad pixel data %dx%d", path_.c_str(), width, height);
        return false;
    }
    premultiplied_ = premultiplied;
    // Pixels given by the caller cannot be read again from a file.
    sourceFile_.clear();
    // The caller's buffer must hold this many bytes: 3x2 needs 24. Widening first avoids int
    // overflow.
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    setPixels(std::vector<unsigned char>(rgba, rgba + bytes), width, height);
    return true;
}

bool Texture2D::updatePixels(const unsigned char* rgba, int width, int height) {
    return initWithData(rgba, width, height, premultiplied_);
}

// The scale is read on each call, so a new factor affects existing textures: 200 pixels at scale 2
// measure 100.
Size Texture2D::getContentSize() const {
    float scale = contentScaleFactor();
    return Size(float(width_) / scale, float(height_) / scale);
}

void Texture2D::setHandle(unsigned int handle, uint64_t uploadedVersion) {
    handle_ = handle;
    uploadedVersion_ = uploadedVersion;
}

// The pointer is borrowed and used by later texture destructors, so clear it with null before the
// backend goes away.
void Texture2D::setBackend(TextureBackend* backend) {
    g_backend.store(backend);
}
TextureBackend* Texture2D::getBackend() {
    return g_backend.load();
}
size_t Texture2D::liveCount() {
    return g_liveCount.load(std::memory_order_relaxed);
}
size_t Texture2D::liveBytes() {
    return g_liveBytes.load(std::memory_order_relaxed);
}

} // namespace engine
