/*
 * Draws a textured ribbon that follows a moving point. Points are kept newest first in path_, with
 * edges_ in step beside it; push adds points at the front, and the drain timer takes the oldest
 * from the back. After a change the vertex arrays are rebuilt from both lists, and draw submits
 * them as one triangle strip. Any code that resizes one list must resize the other.
 */
#include "game/common/BladeTrail.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/CustomDraw.h"
#include "engine/nodes/ShaderCache.h"
#include "engine/nodes/ShaderProgram.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace {

// Longest spacing between interpolated points, measured after the content scale is applied.
constexpr float kStep = 10.0f;
constexpr double kPi = 3.14159265358979323846;

float contentScale() {
    return engine::Director::getInstance()->getContentScaleFactor();
}

// Rotation of p about the centre by the angle, in single precision.
engine::Point rotate(const engine::Point& p, const engine::Point& centre, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const engine::Point d = p - centre;
    return {d.x * c - d.y * s + centre.x, d.x * s + d.y * c + centre.y};
}

} // namespace

BladeTrail* BladeTrail::create(const std::string& image, float stroke, int pointLimit) {
    auto* trail = new BladeTrail(image, stroke, pointLimit);
    trail->autorelease();
    return trail;
}

BladeTrail::BladeTrail(const std::string& image, float stroke, int pointLimit) {
    init();
    setTexture(engine::TextureCache::getInstance()->addImage(image));
    if (!texture_) engine::log("BLADE: [%s] no texture: the trail draws nothing", image.c_str());
    setStroke(stroke);
    // A limit below 3 would leave no room for a strip (and wrap 2 (limit - 1) around).
    if (pointLimit < static_cast<int>(kPointLimitMin)) {
        engine::log("point limit should be >= POINT_LIMIT_MIN");
        pointLimit = static_cast<int>(kPointLimitMin);
    }
    pointLimit_ = static_cast<unsigned>(pointLimit);
    // The strip has at most 2 (limit - 1) vertices of two floats each: a limit of 3 needs 4
    // vertices and 8 floats.
    const size_t floats = 2 * 2 * (static_cast<size_t>(pointLimit_) - 1);
    vertices_ = std::make_unique<float[]>(floats);
    texCoords_ = std::make_unique<float[]>(floats);
    program_ = engine::ShaderCache::getInstance()->programForKey(engine::ShaderCache::kPositionTextureUColor);
    if (program_) colorUniform_ = program_->getUniformLocationForName("u_color");
}

BladeTrail::~BladeTrail() {
    if (texture_) texture_->release();
}

void BladeTrail::setTexture(engine::Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one is released, and the trail holds one
    // reference until its destructor.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void BladeTrail::setStroke(float stroke) {
    stroke_ = stroke * contentScale();
    // The kept edges follow the new width; the strip itself waits for the next rebuild.
    for (size_t i = 1; i < path_.size(); ++i)
        edgePoints(path_[i - 1], path_[i], stroke_, edges_[i].left, edges_[i].right);
}

void BladeTrail::setDrainInterval(float seconds) {
    drainInterval_ = seconds;
    if (seconds > 0)
        schedule(engine::selector(this, &BladeTrail::popLastOne), seconds);
    else
        unschedule(engine::selector(this, &BladeTrail::popLastOne));
}

// The node is removed from popLastOne, so a timer has to run; a drain interval already set is
// kept, otherwise one point goes every sixtieth of a second.
void BladeTrail::autoCleanup() {
    finish_ = true;
    if (!(drainInterval_ > 0)) setDrainInterval(1.0f / 60);
}

void BladeTrail::push(const engine::Point& point) {
    engine::Point p = point;
    const float factor = contentScale();
    if (factor != 1.0f) p = p * factor;
    if (path_.empty()) {
        insertFront(p);
        return;
    }
    // Taken by value, because insertFront shifts the vector while q is still in use.
    const engine::Point q = path_.front();
    const float dx = p.x - q.x, dy = p.y - q.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < kStep) {
        insertFront(p);
    } else {
        // Splits a long move into equal steps below kStep: a distance of 25 gives n = 3 and steps
        // of about 8.33, and 10 gives two steps of 5. The last step lands on p.
        const int n = static_cast<int>(d / kStep + 1);
        const float f = static_cast<float>(1.0 / n);
        const engine::Point step(dx * f, dy * f);
        for (int i = 1; i <= n; ++i)
            insertFront(q + step * static_cast<float>(i));
    }
    // Drops the oldest points, which also keeps the strip within the arrays sized for pointLimit_
    // in the constructor.
    if (path_.size() > pointLimit_) {
        path_.resize(pointLimit_);
        edges_.resize(pointLimit_);
    }
    if (path_.size() > 3) populateVertices();
}

// Edge i belongs to the segment from path_[i - 1] to path_[i], so edges_[0] is only a placeholder.
// Inserting at the front shifts both lists alike, and just the new segment has to be worked out.
void BladeTrail::insertFront(const engine::Point& p) {
    path_.insert(path_.begin(), p);
    edges_.insert(edges_.begin(), Edge());
    // The former front point is now second: its edge runs from p.
    if (path_.size() >= 2) edgePoints(path_[0], path_[1], stroke_, edges_[1].left, edges_[1].right);
}

void BladeTrail::toPop(const engine::Point&) {
    if (path_.empty()) return;
    path_.pop_back();
    edges_.pop_back();
    if (path_.size() >= 2) populateVertices();
}

// Stops at an empty path, so n may exceed the number of points.
void BladeTrail::pop(int n) {
    while (!path_.empty() && n > 0) {
        path_.pop_back();
        edges_.pop_back();
        --n;
    }
    if (path_.size() > 2) populateVertices();
}

void BladeTrail::popLastOne(float) {
    pop(1);
    // With two points or fewer there is nothing left to draw, so a finished trail can leave its
    // parent.
    if (finish_ && path_.size() <= 2) {
        path_.clear();
        edges_.clear();
        // Keeps the node alive until this timer call has returned.
        retain();
        removeFromParent(true);
        release();
    }
}

void BladeTrail::setVertex(size_t i, const engine::Point& p, float u, float v) {
    vertices_[2 * i] = p.x;
    vertices_[2 * i + 1] = p.y;
    texCoords_[2 * i] = u;
    texCoords_[2 * i + 1] = v;
}

// Angle of v in radians. The axis cases come first to avoid dividing by zero, and a zero vector,
// from two equal points, gives 0.
float BladeTrail::directionAngle(const engine::Point& v) {
    if (v.x == 0 && v.y == 0) return 0;
    if (v.x == 0) return v.y > 0 ? static_cast<float>(kPi / 2) : static_cast<float>(-kPi / 2);
    if (v.y == 0 && v.x < 0) return static_cast<float>(-kPi);
    const float quotient = v.y / v.x;
    float angle = static_cast<float>(std::atan(static_cast<double>(quotient)));
    // The arctangent covers only the right half-plane, so the left half is turned by pi: (-1, 1)
    // gives -pi/4, then 3 pi/4.
    if (v.x < 0) angle = static_cast<float>(static_cast<double>(angle) + kPi);
    return angle;
}

void BladeTrail::edgePoints(const engine::Point& a, const engine::Point& b, float w, engine::Point& left,
                            engine::Point& right) {
    // Places both points as if the segment ran along the x axis, then rotates them about a, so
    // they end up at b, w to either side. For a (0, 0), b (0, 10) and w 2, left is (-2, 10) and
    // right is (2, 10).
    const engine::Point d = b - a;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = directionAngle(d);
    left = rotate(engine::Point(a.x + l, a.y + w), a, angle);
    right = rotate(engine::Point(a.x + l, a.y - w), a, angle);
}

void BladeTrail::populateVertices() {
    const size_t n = path_.size();
    if (n < 2) return;
    engine::log(" x %f>>>>>>  y %f >>>>>>", path_[0].x, path_[0].y);
    setVertex(0, path_[0], 0, 0.5f);
    // The two end points give one vertex each and the inner ones a left and right pair, 2n - 2 in
    // all: four points give vertex 0, pairs 1-2 and 3-4, and vertex 5.
    for (size_t i = 1; i + 1 < n; ++i) {
        setVertex(2 * i - 1, edges_[i].left, 0.5f, 1.0f);
        setVertex(2 * i, edges_[i].right, 0.5f, 0.0f);
    }
    // Moves the first pair, vertices 1 and 2, to a quarter of the texture width. It has to follow
    // the loop, which wrote 0.5 there, and precede the tail, which is itself vertex 1 when only
    // two points are left.
    texCoords_[2] = 0.25f;
    texCoords_[3] = 1.0f;
    texCoords_[4] = 0.25f;
    texCoords_[5] = 0.0f;
    setVertex(2 * n - 3, path_[n - 1], 0.75f, 0.5f);
}

void BladeTrail::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    const size_t n = path_.size();
    // Two points make only two vertices, too few for a triangle; three make four vertices and two
    // triangles.
    if (n <= 2 || !texture_ || !program_) return;
    engine::CustomDraw d(&renderer, nodeToWorld);
    d.useProgram(program_);
    d.enableVertexAttribs(engine::kVertexAttribFlagPosition | engine::kVertexAttribFlagTexCoords);
    const engine::Color3B& c = getColor();
    // Colour and opacity go from 0-255 to 0-1 and reach the shader as one uniform, so tinting or
    // fading needs no vertex rebuild.
    d.setUniform4f(colorUniform_, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, getOpacity() / 255.0f);
    d.bindTexture(texture_);
    d.vertexAttribPointer(engine::kVertexAttribPosition, 2, vertices_.get());
    d.vertexAttribPointer(engine::kVertexAttribTexCoords, 2, texCoords_.get());
    d.drawTriangleStrip(0, static_cast<int>(2 * n - 2));
}
