#pragma once

#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

/// Textures by key: the full path for files, the caller's key for images. The cache holds one reference on
/// each texture it keeps. Engine thread only.
class TextureCache {
public:
    static TextureCache* getInstance();
    ~TextureCache();

    /// The cached texture of the file, else a new one loaded through the file lookup; null (logged) when the
    /// file is missing or no image. Borrowed: the cache owns it.
    Texture2D* addImage(const std::string& name);
    /// The texture under key, else a new one from the image's pixels; borrowed, the cache owns it.
    Texture2D* addImage(const Image* image, const std::string& key);
    /// By key, or by a file name that resolves to a key; null when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;

    /// Drops the cache's reference; users keep theirs. Takes a key or a file name.
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    /// Drops every texture no one but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getTextureCount() const { return textures_.size(); }
    size_t getTotalBytes() const;
    /// The key the cache knows the texture by; "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;

private:
    std::string resolveKey(const std::string& key) const;

    std::map<std::string, Texture2D*> textures_;
};

} // namespace engine
