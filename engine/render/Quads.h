#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/QuadUV.h"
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

/// Where the corners of a quad sample the texture area.
QuadUV makeQuadUV(const TextureArea& area);

/// Writes the corners of the rectangle `local` (node space) carried into world space, with their texture
/// coordinates and colour, into v[0..3] (bottom-left, bottom-right, top-left, top-right); textureIndex is left.
inline void writeTexturedQuad(QuadVertex* v, const AffineTransform& t, const Rect& local, const QuadUV& uv,
                              const Color4B& color) {
    const float x0 = local.getMinX(), x1 = local.getMaxX(), y0 = local.getMinY(), y1 = local.getMaxY();
    auto corner = [&](int i, float x, float y) {
        const Point p = t.apply(Point(x, y));
        v[i].x = p.x;
        v[i].y = p.y;
        v[i].u = uv.u[i];
        v[i].v = uv.v[i];
        v[i].color = color;
    };
    corner(0, x0, y0);
    corner(1, x1, y0);
    corner(2, x0, y1);
    corner(3, x1, y1);
}

/// A quad over the rectangle `local` (node space) carried into world space, sampling the texture area.
Quad makeTexturedQuad(const AffineTransform& nodeToWorld, const Rect& local, const TextureArea& area,
                      const Color4B& color);

/// A quad over `local` with a colour per corner (bottom-left, bottom-right, top-left, top-right).
Quad makeColorQuad(const AffineTransform& nodeToWorld, const Rect& local, const Color4B& bl, const Color4B& br,
                   const Color4B& tl, const Color4B& tr);

/// The colour a vertex carries: the opacity multiplied into the colour for premultiplied textures.
inline Color4B vertexColor(const Color3B& color, uint8_t opacity, bool premultiplied) {
    if (!premultiplied || opacity == 255) return Color4B(color, opacity);
    auto scale = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
}

} // namespace engine
