/*
 * Draws a colour layer as one untextured quad over its content size, with the same colour at all
 * four corners.
 */
#include "engine/render/NodeDrawing.h"

#include "engine/nodes/LayerColor.h"
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

namespace engine {

void drawLayerColor(Renderer& renderer, const LayerColor& layer, const AffineTransform& nodeToWorld) {
    const Size& size = layer.getContentSize();
    // A layer with no area, or a negative size, adds nothing to the renderer.
    if (size.width <= 0 || size.height <= 0) return;
    Color4B color(layer.getDisplayedColor(), layer.getDisplayedOpacity());
    renderer.drawQuad(nullptr, layer.getBlendFunc(),
                      makeColorQuad(nodeToWorld, Rect(0, 0, size.width, size.height), color, color, color, color));
}

} // namespace engine
