/*
 * Two ready-made LMView kinds whose constructors turn layer touch on, the second also multi-touch;
 * each create then applies the caller's flag over that default before returning the layer.
 */
#include "framework/view/LMLayer.h"

namespace lorimat {

LM_CLASS_DEFINE(LMLayer, LMView)
LM_CLASS_DEFINE(LMMultiLayer, LMView)

LMLayer* LMLayer::create(bool touchEnabled) {
    auto* layer = new LMLayer;
    layer->setLayerTouchEnabled(touchEnabled);
    return layer;
}

LMLayer::LMLayer() {
    setLayerTouchEnabled(true);
}

LMMultiLayer* LMMultiLayer::create(bool touchEnabled) {
    auto* layer = new LMMultiLayer;
    layer->setLayerTouchEnabled(touchEnabled);
    return layer;
}

LMMultiLayer::LMMultiLayer() {
    setMultiTouch(true);
    setLayerTouchEnabled(true);
}

} // namespace lorimat
