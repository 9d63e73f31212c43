/*
 * Provides float points, sizes and rectangles as plain values. A rectangle is stored as origin and
 * size, and its edges are computed on demand, so the tests below rely on width and height not
 * being negative. Nothing normalises or checks them.
 */
#pragma once

#include <cmath>

namespace engine {

struct Point {
    float x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    Point operator-() const { return {-x, -y}; }
    // Exact comparison: results that differ by rounding are unequal, and a NaN coordinate is not
    // even equal to itself.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
    // Euclidean length: (3, 4) gives 5.
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Point& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Point origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    // A negative size counts as empty too, not only zero.
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    /// Edges included.
    bool containsPoint(const Point& p) const {
        // Neighbouring rectangles both contain a point on their shared edge, so a hit test over
        // tiles can match two of them. A rectangle of zero size still contains its origin.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    /// Rectangles that only touch at an edge do not intersect.
    bool intersectsRect(const Rect& r) const {
        // Strict comparisons on both axes: spans 0..10 and 10..20 fail because 10 > 10 is false. A
        // rectangle of zero size strictly inside another does count as intersecting, so check
        // isEmpty() where that matters.
        return getMaxX() > r.getMinX() && r.getMaxX() > getMinX() && getMaxY() > r.getMinY() && r.getMaxY() > getMinY();
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

} // namespace engine
