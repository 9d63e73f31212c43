#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"
#include "engine/render/QuadUV.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

/// A node that shows a rectangle of a texture. The content size is the untrimmed frame size; a trimmed frame's
/// rectangle is drawn at its offset inside it. Colour and opacity tint the picture.
class Sprite : public Node {
public:
    /// Autoreleased; an empty sprite that shows nothing.
    static Sprite* create();
    /// Autoreleased; the whole image file (through the texture cache); null (logged) when it cannot be loaded.
    static Sprite* create(const std::string& file);
    /// Autoreleased; a rectangle (points) of the image file.
    static Sprite* create(const std::string& file, const Rect& rect);
    /// Autoreleased; retains the frame's texture. Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// Autoreleased; the frame of that id in the sprite-frame cache; null (logged) when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// Autoreleased; the whole texture (retained).
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    /// Retains the new texture and releases the old one; keeps the texture rectangle.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    /// Rectangle of the texture in points; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    /// With rotation and the untrimmed size (the new content size).
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    /// Shows the frame: its texture (retained), rectangle, rotation, offset and original size.
    void setDisplayFrame(SpriteFrame* frame);
    /// Autoreleased frame of what is shown now.
    SpriteFrame* displayFrame() const;
    /// True when the frame's texture and rectangle are what is shown.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    /// Where the drawn rectangle sits in node space: the trim offset inside the content size.
    Rect getDrawRect() const { return Rect(offsetPosition_, rect_.size); }
    /// The texture rectangle in pixels (upright size; the texture area is turned when rotated).
    Rect getTextureRectInPixels() const;
    /// Where the drawn corners sample the texture; null when there is nothing to draw (no texture, an empty
    /// rectangle). Worked out again only when the frame, flips, texture, its size or the content scale change.
    const QuadUV* getQuadUV() const;
    /// Colour the vertices carry: displayed colour and opacity, opacity multiplied in for premultiplied textures.
    Color4B getVertexColor() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();
    void updateOffset();

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    Point unflippedOffset_;
    Point offsetPosition_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    // getQuadUV's answer and what it was worked out for (the texture's pixel size and the content scale).
    mutable QuadUV quadUV_;
    mutable bool quadUVStale_ = true, quadUVEmpty_ = true;
    mutable int quadUVPixelsWide_ = 0, quadUVPixelsHigh_ = 0;
    mutable float quadUVScale_ = 0;
};

} // namespace engine
