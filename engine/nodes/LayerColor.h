#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Layer.h"

namespace engine {

/// A layer filled with one colour (the node's colour and opacity).
class LayerColor : public Layer {
public:
    /// Autoreleased; transparent black over the design size.
    static LayerColor* create();
    /// Autoreleased; over the design size.
    static LayerColor* create(const Color4B& color);
    /// Autoreleased.
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
