/*
 * Builds sprite frames that hold a reference to their texture and keep each measurement both in
 * pixels and in points. The points are worked out once, at creation, so a later change of the
 * content scale factor does not reach existing frames.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/textures/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::newWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                         const Point& offsetInPixels, const Size& originalSizeInPixels) {
    auto* frame = new SpriteFrame;
    assignRetained(frame->texture_, texture);
    float scale = contentScaleFactor();
    frame->rectInPixels_ = rectInPixels;
    // At scale 2, a 64x32 pixel rectangle becomes 32x16 points.
    frame->rect_ = Rect(rectInPixels.origin.x / scale, rectInPixels.origin.y / scale, rectInPixels.size.width / scale,
                        rectInPixels.size.height / scale);
    frame->rotated_ = rotated;
    frame->offsetInPixels_ = offsetInPixels;
    frame->offset_ = offsetInPixels * (1.0f / scale);
    Size original = originalSizeInPixels;
    // Without a usable original size the frame counts as untrimmed and takes its own rectangle's
    // size.
    if (original.width <= 0 || original.height <= 0) original = rectInPixels.size;
    frame->originalSizeInPixels_ = original;
    frame->originalSize_ = Size(original.width / scale, original.height / scale);
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Point& offsetInPixels, const Size& originalSizeInPixels) {
    SpriteFrame* frame = newWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

// A rotated 30x50 frame covers 50x30 pixels of the texture from the same origin.
Rect SpriteFrame::getTextureArea() const {
    if (!rotated_) return rectInPixels_;
    return Rect(rectInPixels_.origin, Size(rectInPixels_.size.height, rectInPixels_.size.width));
}

} // namespace engine
