#pragma once

#include "engine/nodes/LayerColor.h"
#include "framework/core/LMObject.h"

namespace lorimat {

/// Colour layer over the whole design size ("BaseWidth" x "BaseHeight").
class LMColorLayer : public engine::LayerColor, public LMObject {
    LM_CLASS_DECLARE(LMColorLayer)

public:
    /// Autoreleased.
    static LMColorLayer* create(const engine::Color4B& color);

protected:
    LMColorLayer() = default;
};

} // namespace lorimat
