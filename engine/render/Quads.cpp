/*
 * Builds quads from a rectangle, a transform and either a texture area or four corner colours.
 * makeQuadUV works out where each corner samples, and writeTexturedQuad carries the corners into
 * world space.
 */
#include "engine/render/Quads.h"

#include <utility>

namespace engine {

QuadUV makeQuadUV(const TextureArea& area) {
    // A missing size counts as 1, which avoids a division by zero.
    float texW = area.textureSizeInPixels.width > 0 ? area.textureSizeInPixels.width : 1;
    float texH = area.textureSizeInPixels.height > 0 ? area.textureSizeInPixels.height : 1;
    const Rect& r = area.rectInPixels;
    // Texture rows run top-down, so v grows toward the picture's bottom.
    float left = r.getMinX() / texW, top = r.getMinY() / texH;
    enum { bl, br, tl, tr };
    QuadUV q;
    if (!area.rotated) {
        float right = r.getMaxX() / texW, bottom = r.getMaxY() / texH;
        q.u[bl] = left, q.v[bl] = bottom;
        q.u[br] = right, q.v[br] = bottom;
        q.u[tl] = left, q.v[tl] = top;
        q.u[tr] = right, q.v[tr] = top;
    } else {
        // Stored turned clockwise: the picture's top edge lies along the area's right side.
        float right = (r.getMinX() + r.size.height) / texW, bottom = (r.getMinY() + r.size.width) / texH;
        // For an upright 20 x 10 picture at (0, 0) in a 100 x 100 texture, the area is 10 wide and
        // 20 high: right is 0.1, bottom is 0.2, and the top-left corner samples (0.1, 0).
        q.u[bl] = left, q.v[bl] = top;
        q.u[br] = left, q.v[br] = bottom;
        q.u[tl] = right, q.v[tl] = top;
        q.u[tr] = right, q.v[tr] = bottom;
    }
    // Flips swap corners after the rotation is resolved, so they mirror the upright picture
    // however it is stored.
    auto swapUV = [&q](int a, int b) {
        std::swap(q.u[a], q.u[b]);
        std::swap(q.v[a], q.v[b]);
    };
    if (area.flipX) {
        swapUV(bl, br);
        swapUV(tl, tr);
    }
    if (area.flipY) {
        swapUV(bl, tl);
        swapUV(br, tr);
    }
    return q;
}

Quad makeTexturedQuad(const AffineTransform& nodeToWorld, const Rect& local, const TextureArea& area,
                      const Color4B& color) {
    QuadVertex v[4];
    writeTexturedQuad(v, nodeToWorld, local, makeQuadUV(area), color);
    return Quad{v[0], v[1], v[2], v[3]};
}

Quad makeColorQuad(const AffineTransform& nodeToWorld, const Rect& local, const Color4B& bl, const Color4B& br,
                   const Color4B& tl, const Color4B& tr) {
    QuadVertex v[4];
    // Gives all four corners the first colour; the other three are then overwritten.
    writeTexturedQuad(v, nodeToWorld, local, QuadUV(), bl);
    v[1].color = br;
    v[2].color = tl;
    v[3].color = tr;
    return Quad{v[0], v[1], v[2], v[3]};
}

} // namespace engine
