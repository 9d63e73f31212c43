#include "framework/resource/LMTexture.h"

#include "engine/base/Log.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/resource/LMLocalize.h"

#include <memory>

namespace lorimat {

namespace {

bool isSheet(const std::string& name) {
    return name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0;
}

engine::Texture2D* sheetTexture(const std::string& sheet) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& frameName : frames->getFrameNames(sheet))
        if (engine::SpriteFrame* frame =
                frames->getSpriteFrameByName(engine::SpriteFrameCache::frameId(sheet, frameName)))
            return frame->getTexture();
    return nullptr;
}

} // namespace

LMTexture* LMTexture::getInstance() {
    static LMTexture* instance = new LMTexture;
    return instance;
}

LMTexture::~LMTexture() {
    destroy();
}

void LMTexture::init() {
    screen_ = 1;
}

void LMTexture::destroy() {
    for (const auto& entry : entries_)
        removeFromEngine(entry.first);
    entries_.clear();
}

bool LMTexture::loadIntoEngine(const std::string& name) const {
    if (isSheet(name)) return engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
    // Images from a zip are in the texture cache under their name only.
    auto it = entries_.find(name);
    if (it != entries_.end() && it->second.fromZip)
        return engine::TextureCache::getInstance()->getTextureForKey(name) != nullptr;
    return engine::TextureCache::getInstance()->addImage(name) != nullptr;
}

void LMTexture::removeFromEngine(const std::string& name) {
    auto* textures = engine::TextureCache::getInstance();
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (isSheet(name)) {
        engine::Texture2D* texture = sheetTexture(name);
        frames->removeSpriteFramesFromFile(name);
        // Sheets may share one texture: it stays cached while another loaded sheet draws from it.
        for (const auto& other : entries_)
            if (texture && other.first != name && isSheet(other.first) && sheetTexture(other.first) == texture) return;
        if (texture) textures->removeTexture(texture);
        return;
    }
    if (frames->getSpriteFrameByName(name)) frames->removeSpriteFrameByName(name);
    textures->removeTextureForKey(name);
}

bool LMTexture::load(const std::string& name, bool releaseAtExit) {
    LMTexture* self = getInstance();
    if (!self->loadIntoEngine(name)) return false;
    Entry& entry = self->entries_[name];
    // Several screens list a file twice: within one screen it counts once.
    if (entry.loads <= 0 || entry.screen != self->screen_) ++entry.loads;
    entry.screen = self->screen_;
    entry.releaseAtExit = entry.releaseAtExit || releaseAtExit;
    return true;
}

void LMTexture::unload(const std::string& name, bool force) {
    LMTexture* self = getInstance();
    auto it = self->entries_.find(name);
    if (it == self->entries_.end()) return;
    if (force)
        it->second.loads = 0;
    else
        --it->second.loads;
    self->dropIfUnused(name);
}

void LMTexture::releaseAtSceneExit() {
    LMTexture* self = getInstance();
    for (auto& [name, entry] : self->entries_)
        if (entry.releaseAtExit && entry.loads == 1) entry.loads = 0;
    ++self->screen_;
}

void LMTexture::unloadUnused() {
    LMTexture* self = getInstance();
    std::vector<std::string> unused;
    for (const auto& [name, entry] : self->entries_)
        if (entry.loads <= 0 && entry.uses <= 0) unused.push_back(name);
    for (const std::string& name : unused)
        self->dropIfUnused(name);
}

void LMTexture::dropIfUnused(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->second.loads > 0 || it->second.uses > 0) return;
    entries_.erase(it);
    removeFromEngine(name);
}

bool LMTexture::retainFrameSource(const std::string& id) {
    LMTexture* self = getInstance();
    std::string name = getNameFromID(id);
    if (!self->loadIntoEngine(name)) return false;
    ++self->entries_[name].uses;
    return true;
}

void LMTexture::releaseFrameSource(const std::string& id) {
    LMTexture* self = getInstance();
    std::string name = getNameFromID(id);
    auto it = self->entries_.find(name);
    if (it == self->entries_.end() || it->second.uses <= 0) return;
    --it->second.uses;
    self->dropIfUnused(name);
}

engine::SpriteFrame* LMTexture::getAnimFrame(const std::string& id) {
    engine::SpriteFrame* frame = findFrame(id);
    const std::string name = getNameFromID(id);
    if (!frame && name != id) unload(name, true);
    return frame;
}

engine::SpriteFrame* LMTexture::findFrame(const std::string& id) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(id)) return frame;
    if (getNameFromID(id) != id) return nullptr;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(id);
    if (!texture) return nullptr;
    engine::Size size = texture->getContentSizeInPixels();
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    frames->addSpriteFrame(frame, id);
    return frame;
}

std::string LMTexture::getNameFromID(const std::string& id) {
    size_t at = id.find(PLIST_SEPARATOR);
    return at == std::string::npos ? id : id.substr(0, at);
}

std::string LMTexture::getFrameNameFromID(const std::string& id) {
    size_t at = id.find(PLIST_SEPARATOR);
    return at == std::string::npos ? std::string() : id.substr(at + 1);
}

int LMTexture::loadFromZip(const std::string& zipPath, const std::vector<std::string>& imageNames) {
    LMTexture* self = getInstance();
    int loaded = 0;
    for (const std::string& name : imageNames) {
        unsigned long size = 0;
        std::unique_ptr<unsigned char[]> data(LMLocalize::getFileDataFromZip(zipPath, name, &size));
        if (!data) continue;
        auto* image = new engine::Image;
        bool decoded = image->initWithImageData(data.get(), size, name);
        // A stale texture or frame of the same name would be answered in place of the new one.
        if (decoded) {
            auto* frames = engine::SpriteFrameCache::getInstance();
            if (frames->getSpriteFrameByName(name)) frames->removeSpriteFrameByName(name);
            engine::TextureCache::getInstance()->removeTextureForKey(name);
        }
        engine::Texture2D* texture = decoded ? engine::TextureCache::getInstance()->addImage(image, name) : nullptr;
        image->release();
        if (!texture) continue;
        Entry& entry = self->entries_[name];
        entry.fromZip = true;
        if (entry.loads <= 0) entry.loads = 1;
        entry.screen = self->screen_;
        ++loaded;
    }
    return loaded;
}

bool LMTexture::isImageVaild(const std::string& path) {
    return engine::Image::isValidImageFile(path);
}

bool LMTexture::isLoaded(const std::string& name) {
    return getInstance()->entries_.count(name) != 0;
}

int LMTexture::getLoadCount(const std::string& name) {
    auto& entries = getInstance()->entries_;
    auto it = entries.find(name);
    return it == entries.end() ? 0 : it->second.loads;
}

int LMTexture::getUseCount(const std::string& name) {
    auto& entries = getInstance()->entries_;
    auto it = entries.find(name);
    return it == entries.end() ? 0 : it->second.uses;
}

} // namespace lorimat
