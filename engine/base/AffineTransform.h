/*
 * Maps points and rectangles through a 2D affine matrix, and combines or inverts such matrices.
 * Products read from right to left: (outer * inner).apply(p) is outer.apply(inner.apply(p)), apart
 * from rounding.
 */
#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// Axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const {
        // Rotation or shear can make any corner the extreme one, so all four are transformed
        // before taking the bounds.
        Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                      apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Point& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    /// The transform that applies `first`, then this one.
    AffineTransform operator*(const AffineTransform& first) const {
        // Order matters: a move by 10 times a scale by 2 takes x = 3 to 16, while the scale times
        // the move takes it to 26.
        return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
                b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A zero determinant has no inverse; identity is returned, so callers cannot tell this
        // case from a real result.
        if (det == 0) return {};
        float k = 1.0f / det;
        // For a = d = 2 and tx = 10, k is 0.25, giving a scale of 0.5 and tx = -5, which takes 16
        // back to 3.
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }
};

} // namespace engine
