#include "engine/render/Quads.h"

#include <utility>

namespace engine {
namespace {

void placeCorners(Quad& q, const AffineTransform& t, const Rect& local) {
    const Point corners[4] = {
        t.apply(Point(local.getMinX(), local.getMinY())), t.apply(Point(local.getMaxX(), local.getMinY())),
        t.apply(Point(local.getMinX(), local.getMaxY())), t.apply(Point(local.getMaxX(), local.getMaxY()))};
    QuadVertex* v[4] = {&q.bl, &q.br, &q.tl, &q.tr};
    for (int i = 0; i < 4; ++i) {
        v[i]->x = corners[i].x;
        v[i]->y = corners[i].y;
    }
}

} // namespace

Quad makeTexturedQuad(const AffineTransform& nodeToWorld, const Rect& local, const TextureArea& area,
                      const Color4B& color) {
    Quad q;
    placeCorners(q, nodeToWorld, local);
    float texW = area.textureSizeInPixels.width > 0 ? area.textureSizeInPixels.width : 1;
    float texH = area.textureSizeInPixels.height > 0 ? area.textureSizeInPixels.height : 1;
    const Rect& r = area.rectInPixels;
    // Texture rows run top-down, so v grows toward the picture's bottom.
    float left = r.getMinX() / texW, top = r.getMinY() / texH;
    if (!area.rotated) {
        float right = r.getMaxX() / texW, bottom = r.getMaxY() / texH;
        q.bl.u = left, q.bl.v = bottom;
        q.br.u = right, q.br.v = bottom;
        q.tl.u = left, q.tl.v = top;
        q.tr.u = right, q.tr.v = top;
    } else {
        // Stored turned clockwise: the picture's top edge lies along the area's right side.
        float right = (r.getMinX() + r.size.height) / texW, bottom = (r.getMinY() + r.size.width) / texH;
        q.bl.u = left, q.bl.v = top;
        q.br.u = left, q.br.v = bottom;
        q.tl.u = right, q.tl.v = top;
        q.tr.u = right, q.tr.v = bottom;
    }
    auto swapUV = [](QuadVertex& a, QuadVertex& b) {
        std::swap(a.u, b.u);
        std::swap(a.v, b.v);
    };
    if (area.flipX) {
        swapUV(q.bl, q.br);
        swapUV(q.tl, q.tr);
    }
    if (area.flipY) {
        swapUV(q.bl, q.tl);
        swapUV(q.br, q.tr);
    }
    q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    return q;
}

Quad makeColorQuad(const AffineTransform& nodeToWorld, const Rect& local, const Color4B& bl, const Color4B& br,
                   const Color4B& tl, const Color4B& tr) {
    Quad q;
    placeCorners(q, nodeToWorld, local);
    q.bl.color = bl;
    q.br.color = br;
    q.tl.color = tl;
    q.tr.color = tr;
    return q;
}

Color4B vertexColor(const Color3B& color, uint8_t opacity, bool premultiplied) {
    if (!premultiplied) return Color4B(color, opacity);
    auto scale = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
}

} // namespace engine
