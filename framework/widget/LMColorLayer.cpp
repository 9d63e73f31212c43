/*
 * Builds a plain colour layer whose size is read from LMValue once, at creation; later changes to
 * those values do not resize it.
 */
#include "framework/widget/LMColorLayer.h"

#include "framework/resource/LMValue.h"

namespace lorimat {

LM_CLASS_DEFINE(LMColorLayer, LMObject)

LMColorLayer* LMColorLayer::create(const engine::Color4B& color) {
    auto* layer = new LMColorLayer;
    layer->initWithColor(color, static_cast<float>(LMValue::getInt("BaseWidth")),
                         static_cast<float>(LMValue::getInt("BaseHeight")));
    layer->autorelease();
    return layer;
}

} // namespace lorimat
