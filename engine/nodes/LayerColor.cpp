/*
 * Sets up colour-filled layers and hands their drawing to drawLayerColor: each create path ends in
 * initWithColor, which splits the Color4B between the node's colour and its opacity, so the layer
 * keeps no fill colour of its own.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/NodeQuads.h"

namespace engine {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor;
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    // The alpha travels separately as the node's opacity: Color4B(255, 0, 0, 128) gives a red node
    // with opacity 128.
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawLayerColor(renderer, *this, nodeToWorld);
}

} // namespace engine
