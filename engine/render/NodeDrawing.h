#pragma once

#include "engine/base/AffineTransform.h"

namespace engine {

class LayerColor;
class Renderer;

/// How the engine's node kinds reach the renderer; their draw() calls these.
/// The layer's content rectangle in its colour and opacity.
void drawLayerColor(Renderer& renderer, const LayerColor& layer, const AffineTransform& nodeToWorld);

} // namespace engine
