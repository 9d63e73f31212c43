#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ShaderProgram;
class Texture2D;
} // namespace engine

/// A finger stroke drawn as one textured triangle strip through its most recent points, newest first, pointed at
/// both ends. Points are kept in pixels; long jumps are cut into steps under 10 pixels; the oldest points go
/// beyond the point limit. It can drain itself on a timer and leave its parent once drained.
/// One draw call a frame, with the engine's tint shader, outside the sprite batching. Engine thread only.
class BladeTrail : public engine::Node {
public:
    /// Smallest point limit; a smaller one is raised to it.
    static constexpr unsigned kPointLimitMin = 3;

    /// Autoreleased; the caller adds it to a parent. The image comes through the engine's texture cache.
    static BladeTrail* create(const std::string& image, float stroke, int pointLimit);
    BladeTrail(const std::string& image, float stroke, int pointLimit);
    ~BladeTrail() override;

    /// Adds the point (caller's node space, times the content scale factor) as the newest.
    void push(const engine::Point& point);
    /// Removes the oldest point; the point is ignored.
    void toPop(const engine::Point& point);
    /// Removes up to n oldest points.
    void pop(int n);
    /// Drain step of the timer; elapsed time ignored.
    void popLastOne(float dt);
    /// The trail leaves its parent once drained; drains at 1/60 s a point when no interval is set.
    void autoCleanup();
    /// Rebuilds the strip from the path.
    void populateVertices();

    virtual engine::Texture2D* getTexture() const { return texture_; }
    /// Retains the new texture, releases the old one.
    virtual void setTexture(engine::Texture2D* texture);
    /// Half width in pixels (content scale factor applied).
    virtual float getStroke() const { return stroke_; }
    virtual void setStroke(float stroke);
    virtual float getDrainInterval() const { return drainInterval_; }
    /// Positive: popLastOne every that many seconds; otherwise no timer.
    virtual void setDrainInterval(float seconds);
    // The tint is the node's colour (white) and opacity (255).
    /// Ignored.
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    unsigned getPointLimit() const { return pointLimit_; }
    bool isFinishing() const { return finish_; }
    /// Newest first, in pixels.
    const std::vector<engine::Point>& getPath() const { return path_; }
    /// The strip's arrays: 2 floats a vertex, room for 2 (limit - 1) vertices.
    const float* getVertices() const { return vertices_.get(); }
    const float* getTexCoords() const { return texCoords_.get(); }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

    /// Direction of the vector in radians, as the strip's edges use it.
    static float directionAngle(const engine::Point& v);
    /// Edge points at b of the segment a (newer) to b (older) with half width w.
    static void edgePoints(const engine::Point& a, const engine::Point& b, float w, engine::Point& left,
                           engine::Point& right);

private:
    struct Edge {
        engine::Point left, right;
    };
    void setVertex(size_t i, const engine::Point& p, float u, float v);
    /// Puts p in front of the path with its edge against the former front point.
    void insertFront(const engine::Point& p);

    engine::Texture2D* texture_ = nullptr;
    unsigned pointLimit_;
    std::unique_ptr<float[]> vertices_;
    std::unique_ptr<float[]> texCoords_;
    bool finish_ = false;
    engine::ShaderProgram* program_ = nullptr;
    int colorUniform_ = -1;
    float stroke_ = 0;
    float drainInterval_ = 0;
    std::vector<engine::Point> path_;
    /// edges_[i]: the edge points of path_[i] on the segment from path_[i - 1]; edges_[0] is unused. Kept with
    /// the path, so a rebuild copies them instead of turning every segment again.
    std::vector<Edge> edges_;
};
