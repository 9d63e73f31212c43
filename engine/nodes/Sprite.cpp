/*
 * Holds which part of which texture a node shows and derives from it the drawing offset and
 * texture coordinates. The factories create a sprite, run an init method and hand the result to
 * finish. Image and frame changes pass through setTexture and setTextureRect, which mark the
 * stored coordinates stale; getQuadUV works them out again when next asked. Rectangles and offsets
 * are kept in points and multiplied by the content scale where pixels are needed.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Quads.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <cmath>

namespace engine {

namespace {
// Settles the one reference that new gave: a failed sprite is released at once, a good one goes to
// the autorelease pool, so callers own nothing unless they retain it.
template <class T> T* finish(T* sprite, bool ok) {
    if (!ok) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
} // namespace

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log("SPRITE: [%s] image cannot be loaded", file.c_str());
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("SPRITE: no sprite frame");
        return nullptr;
    }
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("SPRITE: [%s] frame not found", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Size size = texture->getContentSize();
    return createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = new Sprite;
    return finish(sprite, sprite->initWithTexture(texture, rect, rotated));
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect(), false);
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log("SPRITE: [%s] image cannot be loaded", file.c_str());
        return false;
    }
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // initWithTexture has set the content size to the bare rectangle with no offset; this second
    // pass puts in the frame's trim offset and original size.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    flipX_ = flipY_ = false;
    unflippedOffset_ = Point();
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture again keeps a blend function chosen with setBlendFunc; a different
    // texture replaces it below.
    if (texture == texture_) return;
    assignRetained(texture_, texture);
    // Needed even when both textures have the same pixel size, since getQuadUV compares sizes and
    // not the texture itself.
    quadUVStale_ = true;
    blendFunc_ = !texture_ || texture_->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                                : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    // Must come before updateOffset, which centres the rectangle in the new content size.
    setContentSize(untrimmedSize);
    updateOffset();
}

void Sprite::updateOffset() {
    // Every change of the rectangle, its rotation or the flips comes through here.
    quadUVStale_ = true;
    // The trim offset runs from the content's centre to the rectangle's centre, so a flip just
    // negates it. Content 100 wide, rectangle 60 wide and offset 10 give x = 10 + 20 = 30;
    // flipped, -10 + 20 = 10, which is the margin that was on the right.
    Point relative = unflippedOffset_;
    if (flipX_) relative.x = -relative.x;
    if (flipY_) relative.y = -relative.y;
    const Size& content = getContentSize();
    offsetPosition_ = Point(relative.x + (content.width - rect_.size.width) / 2,
                            relative.y + (content.height - rect_.size.height) / 2);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        log("SPRITE: no frame to display");
        return;
    }
    // Stored first because setTextureRect ends in updateOffset, which reads it.
    unflippedOffset_ = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// Scales points to pixels: at content scale 2, a 50 by 40 content size gives an original size of
// 100 by 80. The offset passed is the unflipped one, so the frame doesn't carry the sprite's
// flips.
SpriteFrame* Sprite::displayFrame() const {
    float scale = contentScaleFactor();
    Rect pixels = getTextureRectInPixels();
    const Size& content = getContentSize();
    return SpriteFrame::createWithTexture(texture_, pixels, rectRotated_, unflippedOffset_ * scale,
                                          Size(content.width * scale, content.height * scale));
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Rotation, offset and original size are not compared, so two frames over the same rectangle
    // of one texture both count as displayed.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    updateOffset();
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ == flip) return;
    flipY_ = flip;
    updateOffset();
}

Rect Sprite::getTextureRectInPixels() const {
    float scale = contentScaleFactor();
    return Rect(rect_.origin.x * scale, rect_.origin.y * scale, rect_.size.width * scale, rect_.size.height * scale);
}

const QuadUV* Sprite::getQuadUV() const {
    if (!texture_) return nullptr;
    float scale = contentScaleFactor();
    int wide = texture_->getPixelsWide(), high = texture_->getPixelsHigh();
    // The content scale and the texture's pixel size can change without a call on this sprite, so
    // they are compared here instead of relying on the stale flag.
    if (quadUVStale_ || scale != quadUVScale_ || wide != quadUVPixelsWide_ || high != quadUVPixelsHigh_) {
        TextureArea area;
        area.rectInPixels = getTextureRectInPixels();
        area.textureSizeInPixels = texture_->getContentSizeInPixels();
        area.rotated = rectRotated_;
        area.flipX = flipX_;
        area.flipY = flipY_;
        quadUVEmpty_ = area.rectInPixels.isEmpty();
        // For an empty rectangle quadUV_ keeps its old values; quadUVEmpty_ is what makes the
        // answer null, and that answer is remembered too.
        if (!quadUVEmpty_) quadUV_ = makeQuadUV(area);
        quadUVScale_ = scale;
        quadUVPixelsWide_ = wide;
        quadUVPixelsHigh_ = high;
        quadUVStale_ = false;
    }
    // Points into the sprite, so it lasts no longer than the sprite, and a later call may
    // overwrite what it points to.
    return quadUVEmpty_ ? nullptr : &quadUV_;
}

Color4B Sprite::getVertexColor() const {
    return vertexColor(getDisplayedColor(), getDisplayedOpacity(), texture_ && texture_->hasPremultipliedAlpha());
}

} // namespace engine
