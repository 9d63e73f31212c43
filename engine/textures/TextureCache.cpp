/*
 * Every lookup and removal goes through one map from key to texture. Loading by name turns the
 * name into a full path, answers from the map when it can, and otherwise decodes the file and
 * stores the result. A new texture's first reference becomes the map's own, so storing it needs no
 * retain, and each removal pairs one erase with one release.
 */
#include "engine/textures/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

// An exact key wins and costs no file lookup; only then is the name resolved to a path and tried
// again.
std::string TextureCache::resolveKey(const std::string& key) const {
    if (textures_.count(key)) return key;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (!full.empty() && textures_.count(full)) return full;
    return "";
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("TEXTURE: [] empty file name");
        return nullptr;
    }
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    // With no such file, the name may still be the key of a texture added from an image.
    if (full.empty()) {
        auto it = textures_.find(name);
        if (it != textures_.end()) return it->second;
        log("TEXTURE: [%s] file not found", name.c_str());
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;
    Image image;
    if (!image.initWithImageFile(full)) {
        log("TEXTURE: [%s] cannot be loaded", name.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D;
    texture->setPath(full);
    if (!texture->initWithImage(&image)) {
        texture->release();
        return nullptr;
    }
    // Set after the pixels are in, because Texture2D's initWithData clears the source file.
    texture->setSourceFile(full);
    textures_[full] = texture;
    return texture;
}

// A key already in the map wins: its texture comes back and the image is not looked at, even when
// null. No source file is set, so these pixels stay in memory after an upload.
Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    if (!image || image->getDataLen() == 0) {
        log("TEXTURE: [%s] no image", key.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D;
    texture->setPath(key);
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    std::string resolved = resolveKey(key);
    if (resolved.empty()) return nullptr;
    return textures_.at(resolved);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    std::string resolved = resolveKey(key);
    if (resolved.empty()) return;
    auto it = textures_.find(resolved);
    Texture2D* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. Erasing first gives the next valid iterator
        // before the texture can go.
        if (it->second->getReferenceCount() == 1) {
            Texture2D* texture = it->second;
            it = textures_.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    // The map is emptied before the first release, so code run by a texture's destructor finds no
    // entry that is about to dangle.
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& entry : textures)
        entry.second->release();
}

// Counts from the dimensions, so a texture that let its pixels go still counts: 1024 x 512 adds
// 2097152 bytes.
size_t TextureCache::getTotalBytes() const {
    size_t total = 0;
    for (const auto& entry : textures_)
        total += entry.second->getByteSize();
    return total;
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& entry : textures_)
        if (entry.second == texture) return entry.first;
    return "";
}

} // namespace engine
