#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Texture2D;

/// A rectangle of a texture shown as one sprite image. Rectangles are kept in pixels and in points (pixels
/// divided by the content scale factor at creation). A rotated frame lies in the texture turned 90 degrees
/// clockwise: its rectangle gives the upright size, and the texture area is height x width.
class SpriteFrame : public Ref {
public:
    /// Autoreleased; retains the texture. Rectangle, offset and original size in pixels.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated = false,
                                          const Point& offsetInPixels = Point(),
                                          const Size& originalSizeInPixels = Size());
    /// The same, with one reference owned by the caller.
    static SpriteFrame* newWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                       const Point& offsetInPixels, const Size& originalSizeInPixels);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    const Point& getOffsetInPixels() const { return offsetInPixels_; }
    const Size& getOriginalSize() const { return originalSize_; }
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }

    /// The texture area the frame covers, in pixels (width and height swapped for a rotated frame).
    Rect getTextureArea() const;

private:
    SpriteFrame() = default;

    Texture2D* texture_ = nullptr;
    Rect rect_, rectInPixels_;
    bool rotated_ = false;
    Point offset_, offsetInPixels_;
    Size originalSize_, originalSizeInPixels_;
};

} // namespace engine
