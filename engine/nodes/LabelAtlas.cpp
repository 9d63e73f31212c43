#include "engine/nodes/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <cmath>
#include <cstring>

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                               unsigned itemHeight, unsigned startChar) {
    auto* label = new LabelAtlas;
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelAtlas::~LabelAtlas() {
    if (charMap_) charMap_->release();
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startChar) {
    if (!Sprite::init()) return false;
    Texture2D* map = TextureCache::getInstance()->addImage(charMapFile);
    if (!map) {
        log("LABELATLAS: [%s] character map cannot be loaded", charMapFile.c_str());
        return false;
    }
    float scale = contentScaleFactor();
    if (itemWidth == 0 || itemHeight == 0 || itemWidth * scale > map->getPixelsWide() ||
        itemHeight * scale > map->getPixelsHigh()) {
        log("LABELATLAS: [%s] cells of %ux%u do not fit the map", charMapFile.c_str(), itemWidth, itemHeight);
        return false;
    }
    assignRetained(charMap_, map);
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    text_ = text;
    updateTexture();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

void LabelAtlas::updateTexture() {
    ++renders_;
    float scale = contentScaleFactor();
    int cellW = static_cast<int>(std::lround(itemWidth_ * scale)),
        cellH = static_cast<int>(std::lround(itemHeight_ * scale));
    int columns = charMap_->getPixelsWide() / cellW, rows = charMap_->getPixelsHigh() / cellH;
    int count = static_cast<int>(text_.size());
    if (count == 0 || count * cellW > Image::kMaxSide) {
        setTexture(nullptr);
        setTextureRect(Rect(), false, Size(float(itemWidth_) * count, count ? float(itemHeight_) : 0));
        return;
    }
    int width = count * cellW;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * cellH * 4, 0);
    const std::vector<unsigned char>& source = charMap_->getPixels();
    int mapWidth = charMap_->getPixelsWide();
    for (int i = 0; i < count; ++i) {
        int code = static_cast<unsigned char>(text_[static_cast<size_t>(i)]);
        int cell = code - static_cast<int>(startChar_);
        if (cell < 0 || cell >= columns * rows) continue;
        int sx = (cell % columns) * cellW, sy = (cell / columns) * cellH;
        for (int y = 0; y < cellH; ++y)
            std::memcpy(&pixels[(static_cast<size_t>(y) * width + i * cellW) * 4],
                        &source[(static_cast<size_t>(sy + y) * mapWidth + sx) * 4], static_cast<size_t>(cellW) * 4);
    }
    auto* texture = new Texture2D;
    texture->setPath("atlas:" + text_.substr(0, 32));
    texture->initWithData(pixels.data(), width, cellH, charMap_->hasPremultipliedAlpha());
    setTexture(texture);
    texture->release();
    Size size = texture->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

} // namespace engine
