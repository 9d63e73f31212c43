#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Where a quad samples its texture: a rectangle in texture pixels (top-left origin, upright size), optionally
/// stored turned 90 degrees clockwise (then it covers height x width pixels), and flips of the upright picture.
struct TextureArea {
    Rect rectInPixels;
    Size textureSizeInPixels;
    bool rotated = false;
    bool flipX = false, flipY = false;
};

/// A quad over the rectangle `local` (node space) carried into world space, sampling the texture area.
Quad makeTexturedQuad(const AffineTransform& nodeToWorld, const Rect& local, const TextureArea& area,
                      const Color4B& color);

/// A quad over `local` with a colour per corner (bottom-left, bottom-right, top-left, top-right).
Quad makeColorQuad(const AffineTransform& nodeToWorld, const Rect& local, const Color4B& bl, const Color4B& br,
                   const Color4B& tl, const Color4B& tr);

/// The colour a vertex carries: the opacity multiplied into the colour for premultiplied textures.
Color4B vertexColor(const Color3B& color, uint8_t opacity, bool premultiplied);

} // namespace engine
