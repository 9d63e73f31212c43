// The finger-stroke ribbon: its path, its strip arrays, its drain and its drawing.
#include "game/common/BladeTrail.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/CustomDraw.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ShaderCache.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/EglOffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/support/OffscreenContextTest.h"
#include "engine/textures/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using engine::Point;

namespace {

// Single precision on purpose, since the angles it is compared with are floats.
constexpr float kPi = 3.14159265358979323846f;

// Every byte is 255, so the image is opaque white and a drawn strip shows the trail's tint
// unchanged. The texture is autoreleased: a trail has to take it before the pool is next drained.
engine::Texture2D* whiteTexture() {
    std::vector<unsigned char> rgba(4 * 4 * 4, 255);
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), 4, 4, true);
    texture->autorelease();
    return texture;
}

// Shared ground for the path and drawing tests. Trails come from an autoreleasing factory and
// belong to the pool or a parent node, so tests keep plain pointers and delete nothing.
class BladeTrailTest : public ::testing::Test {
protected:
    // The director is a singleton, so a scale of 2 set by one test would double the pixel
    // distances and strokes of the next. The drain then lets go of the autoreleased trails and
    // textures.
    void TearDown() override {
        engine::Director::getInstance()->setContentScaleFactor(1);
        engine::AutoreleasePool::getInstance()->drain();
    }
    /// A trail whose image is missing (logged), given a white texture instead.
    BladeTrail* trail(int limit = 100, float stroke = 5) {
        // The factory takes the stroke before the limit, the reverse of this helper's own
        // parameters.
        BladeTrail* t = BladeTrail::create("no/such/ray.png", stroke, limit);
        t->setTexture(whiteTexture());
        return t;
    }
    // The array is flat, x then y. For n path points the strip has 2n - 2 vertices: 0 is the
    // newest point, 2i - 1 and 2i are the left and right edges at path point i, and 2n - 3 is the
    // oldest point. With five points the last vertex is 7.
    static Point vertex(const BladeTrail* t, size_t i) {
        return {t->getVertices()[2 * i], t->getVertices()[2 * i + 1]};
    }
    static Point texCoord(const BladeTrail* t, size_t i) {
        return {t->getTexCoords()[2 * i], t->getTexCoords()[2 * i + 1]};
    }
};

TEST_F(BladeTrailTest, PushSubdividesJumpsOfTenPixelsOrMore) {
    const struct {
        float scale;
        Point to;
        std::vector<Point> added; // newest first
    } cases[] = {
        {1, {9.9f, 0}, {{9.9f, 0}}},
        {1, {10, 0}, {{10, 0}, {5, 0}}},
        {1, {0, 25}, {{0, 25}, {0, 50.0f / 3}, {0, 25.0f / 3}}},
        {1, {-6, 8}, {{-6, 8}, {-3, 4}}},
        // Pixels: (10, 0) on a scale of 2 is 20 pixels away, three steps.
        {2, {10, 0}, {{20, 0}, {40.0f / 3, 0}, {20.0f / 3, 0}}},
        {2, {4.9f, 0}, {{9.8f, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " to " << c.to.x << "," << c.to.y);
        // Set before the trail is made and pushed to, because the scale is applied to what goes in
        // and the path holds pixels.
        engine::Director::getInstance()->setContentScaleFactor(c.scale);
        BladeTrail* t = trail();
        t->push({0, 0});
        t->push(c.to);
        const std::vector<Point>& path = t->getPath();
        // Has to stop the test on a mismatch, as the loop below indexes the path by the expected
        // count.
        ASSERT_EQ(path.size(), c.added.size() + 1);
        for (size_t i = 0; i < c.added.size(); ++i) {
            EXPECT_NEAR(path[i].x, c.added[i].x, 1e-4f) << i;
            EXPECT_NEAR(path[i].y, c.added[i].y, 1e-4f) << i;
        }
        // The path is newest first, so the starting point stays at the back and is not repeated by
        // the subdivision.
        EXPECT_EQ(path.back(), Point(0, 0));
    }
}

// The first four points lie 9 pixels apart and are added singly: 0, 9, 18, 27. The jump to 67 is
// 40 pixels, five steps of 8, giving 35, 43, 51, 59 and 67. Nine points trimmed to five leave just
// these, with 35 at the back.
TEST_F(BladeTrailTest, PathKeepsTheNewestPointsUpToTheLimit) {
    BladeTrail* t = trail(5);
    for (int i = 0; i < 4; ++i)
        t->push({i * 9.0f, 0});
    ASSERT_EQ(t->getPath().size(), 4u);
    // A jump of 40 adds five points; the oldest go from the back.
    t->push({67, 0});
    ASSERT_EQ(t->getPath().size(), 5u);
    EXPECT_EQ(t->getPath().front(), Point(67, 0));
    EXPECT_NEAR(t->getPath().back().x, 35, 1e-4f);
}

TEST_F(BladeTrailTest, PointLimitBelowThreeIsRaisedToThree) {
    for (int limit : {-1, 0, 1, 2}) {
        SCOPED_TRACE(limit);
        // A new capture for each limit, so a warning from an earlier round cannot satisfy this
        // one.
        engine::LogCapture log;
        BladeTrail* t = trail(limit);
        EXPECT_TRUE(log.contains("point limit should be >= POINT_LIMIT_MIN"));
        EXPECT_EQ(t->getPointLimit(), 3u);
        // Steps of 5 pixels are not subdivided, so six pushes mean six points, twice the raised
        // limit.
        for (int i = 0; i < 6; ++i)
            t->push({i * 5.0f, 0});
        EXPECT_EQ(t->getPath().size(), 3u);
    }
    // Three is the lowest limit accepted without a warning. The log is not empty even so, because
    // the helper's missing image is logged too; hence the search for the one name.
    engine::LogCapture log;
    EXPECT_EQ(trail(3)->getPointLimit(), 3u);
    EXPECT_FALSE(log.mentions("POINT_LIMIT_MIN"));
}

// The threshold for rebuilding differs by caller, and the arrays go stale below it. Reading a
// vertex that a rebuild would have changed tells whether one took place.
TEST_F(BladeTrailTest, StripIsRebuiltFromFourPointsOnPushAndFromThreeOnPop) {
    BladeTrail* t = trail();
    t->push({0, 0});
    t->push({1, 0});
    t->push({2, 0});
    // Three points: the arrays keep what they had (nothing yet).
    EXPECT_EQ(vertex(t, 0), Point(0, 0));
    EXPECT_EQ(texCoord(t, 0), Point(0, 0));
    // The fourth point triggers the first rebuild. Four points make six vertices, so index 5 is
    // the oldest point. The texture's u runs from 0 at the newest tip to 0.75 at the oldest.
    t->push({3, 0});
    EXPECT_EQ(vertex(t, 0), Point(3, 0));
    EXPECT_EQ(texCoord(t, 0), Point(0, 0.5f));
    EXPECT_EQ(vertex(t, 5), Point(0, 0));
    EXPECT_EQ(texCoord(t, 5), Point(0.75f, 0.5f));

    t->pop(1); // 3 left: rebuilt, the oldest is now (1, 0)
    EXPECT_EQ(vertex(t, 3), Point(1, 0));
    EXPECT_EQ(texCoord(t, 3), Point(0.75f, 0.5f));
    // The oldest point is now (2, 0), yet vertex 3 still reads (1, 0), which proves the arrays
    // were left alone.
    t->pop(1); // 2 left: not rebuilt
    EXPECT_EQ(vertex(t, 3), Point(1, 0));
    t->toPop({}); // toPop rebuilds from 2 points down, so 1 left is not
    EXPECT_EQ(t->getPath().size(), 1u);
    // Asks for more points than the single one left, then removes once more. Both calls must cope
    // with a path that runs out and leave it empty.
    t->pop(5);
    t->toPop({});
    EXPECT_TRUE(t->getPath().empty());
}

// Edges are taken from the newer point towards the older one. Here that is along +x, so the left
// edge lies above. The stroke of 5 is the offset to each side, which makes the ribbon 10 pixels
// wide.
TEST_F(BladeTrailTest, HorizontalTrailHasItsEdgesStraightAboveAndBelow) {
    BladeTrail* t = trail(100, 5);
    t->push({30, 0});
    t->push({0, 0}); // 30 pixels: points at 22.5, 15 and 7.5 between
    ASSERT_EQ(t->getPath().size(), 5u);
    EXPECT_EQ(vertex(t, 0), Point(0, 0));
    for (size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const float x = 7.5f * static_cast<float>(i);
        EXPECT_NEAR(vertex(t, 2 * i - 1).x, x, 1e-4f);
        EXPECT_NEAR(vertex(t, 2 * i - 1).y, 5, 1e-4f);
        EXPECT_NEAR(vertex(t, 2 * i).x, x, 1e-4f);
        EXPECT_NEAR(vertex(t, 2 * i).y, -5, 1e-4f);
        // The first pair behind the newest tip has u 0.25 and the pairs after it share 0.5, so the
        // middle of the image repeats along the body however long the trail is. The left edge
        // takes v 1 and the right edge v 0.
        const float u = i == 1 ? 0.25f : 0.5f;
        EXPECT_EQ(texCoord(t, 2 * i - 1), Point(u, 1.0f));
        EXPECT_EQ(texCoord(t, 2 * i), Point(u, 0.0f));
    }
    EXPECT_EQ(vertex(t, 7), Point(30, 0));
}

// The angles differ from atan2 in the left half plane: (-1, -1) gives 5pi/4 instead of -3pi/4, and
// (-4, 0) gives -pi. A zero vector gives 0.
TEST_F(BladeTrailTest, DirectionAnglesAndEdgePoints) {
    const struct {
        Point v;
        float angle;
    } angles[] = {
        {{0, 0}, 0},       {{0, 3}, kPi / 2},      {{0, -3}, -kPi / 2},     {{-4, 0}, -kPi},     {{4, 0}, 0},
        {{1, 1}, kPi / 4}, {{-1, 1}, 3 * kPi / 4}, {{-1, -1}, 5 * kPi / 4}, {{1, -1}, -kPi / 4},
    };
    for (const auto& c : angles)
        EXPECT_NEAR(BladeTrail::directionAngle(c.v), c.angle, 1e-6f) << c.v.x << "," << c.v.y;

    // Each row fits left = b + 5 * (-sin, cos) of the direction angle from a to b, with right on
    // the opposite side of b. For (0, 0) to (0, 10) the angle is pi/2, so left is (-5, 10).
    const struct {
        Point a, b;
        Point left, right;
    } edges[] = {
        // Downwards: the angle is -pi/2, the left edge lies to the right of the line.
        {{0, 0}, {0, -10}, {5, -10}, {-5, -10}},
        {{0, 0}, {0, 10}, {-5, 10}, {5, 10}},
        // Zero length: angle 0, straight above and below the older point.
        {{7, 3}, {7, 3}, {7, 8}, {7, -2}},
        {{0, 0}, {-10, 0}, {-10, -5}, {-10, 5}},
    };
    for (const auto& c : edges) {
        SCOPED_TRACE(::testing::Message() << c.b.x << "," << c.b.y);
        Point left, right;
        BladeTrail::edgePoints(c.a, c.b, 5, left, right);
        EXPECT_NEAR(left.x, c.left.x, 1e-4f);
        EXPECT_NEAR(left.y, c.left.y, 1e-4f);
        EXPECT_NEAR(right.x, c.right.x, 1e-4f);
        EXPECT_NEAR(right.y, c.right.y, 1e-4f);
    }

    // Two identical points in a trail: unsubdivided, their edges above and below.
    BladeTrail* t = trail(100, 5);
    // Path index 2 is the first push of (4, 0), and its newer neighbour is the same point.
    // Vertices 3 and 4 are therefore the edges of a zero-length step, which must not turn into
    // NaN.
    t->push({0, 0});
    t->push({4, 0});
    t->push({4, 0});
    t->push({8, 0});
    EXPECT_EQ(t->getPath().size(), 4u);
    EXPECT_NEAR(vertex(t, 3).x, 4, 1e-5f);
    EXPECT_NEAR(vertex(t, 3).y, 5, 1e-5f);
    EXPECT_NEAR(vertex(t, 4).y, -5, 1e-5f);
}

// The strip a rebuild writes from the kept edges is the strip of the path as it stands, point for point: after
// pushes near and far, trimming at the limit, pops and a new stroke width.
TEST_F(BladeTrailTest, RebuiltStripMatchesThePathAfterAnyChanges) {
    // Sixty pushes run well past the limit of 40, so the kept edges have to be trimmed together
    // with the points.
    BladeTrail* t = trail(40, 5);
    auto expectStripOfPath = [&](const char* after) {
        SCOPED_TRACE(after);
        const std::vector<Point>& path = t->getPath();
        ASSERT_GE(path.size(), 3u);
        // Called directly so that the comparison also covers changes made since the last push or
        // pop, such as a new stroke.
        t->populateVertices();
        EXPECT_EQ(vertex(t, 0), path[0]);
        // The newest and oldest points are left out because each is a single tip vertex without
        // edges.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            Point left, right;
            BladeTrail::edgePoints(path[i - 1], path[i], t->getStroke(), left, right);
            // Compared exactly, without a tolerance: a kept edge must be the very value that
            // edgePoints gives for the path as it stands.
            ASSERT_EQ(vertex(t, 2 * i - 1), left) << i;
            ASSERT_EQ(vertex(t, 2 * i), right) << i;
        }
        EXPECT_EQ(vertex(t, 2 * path.size() - 3), path.back());
    };
    // A fixed seed gives the same steps on each run. The unsigned product wraps by definition, and
    // the result lies between -20.0 and 19.9 in tenths, so a step can reach about 28 pixels and
    // some pushes are subdivided.
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 16) % 400) / 10.0f - 20.0f;
    };
    Point at(100, 100);
    for (int i = 0; i < 60; ++i) {
        at = at + Point(next(), next());
        t->push(at);
    }
    expectStripOfPath("pushes and trimming");
    t->pop(7);
    expectStripOfPath("pop");
    // Popping takes points from the old end, so the newest is still this one and the push adds a
    // zero-length step.
    t->push(at);
    t->push(at + Point(0.5f, 0));
    expectStripOfPath("identical and near points");
    // No point moves here, but the edges at all inner points do, so edges kept for the old width
    // would no longer match.
    t->setStroke(9);
    expectStripOfPath("a new stroke");
}

// Strokes are given in points and kept in pixels: at a scale of 2, 4 becomes 8 and 3 becomes 6.
// The opacity flag accepts a call but stays false.
TEST_F(BladeTrailTest, StrokeAndTintAndOpacityFlag) {
    engine::Director::getInstance()->setContentScaleFactor(2);
    BladeTrail* t = trail(10, 4);
    EXPECT_FLOAT_EQ(t->getStroke(), 8);
    t->setStroke(3);
    EXPECT_FLOAT_EQ(t->getStroke(), 6);
    EXPECT_EQ(t->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(t->getOpacity(), 255);
    t->setOpacityModifyRGB(true);
    EXPECT_FALSE(t->isOpacityModifyRGB());
}

TEST_F(BladeTrailTest, DrainedFinishingTrailLeavesItsParent) {
    engine::HeadlessDriver driver;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    driver.advance(1);

    BladeTrail* kept = trail();
    scene->addChild(kept);
    // An interval far longer than the test, so asking for cleanup must not by itself remove a
    // trail that still has its points.
    kept->setDrainInterval(100000);
    kept->autoCleanup();
    EXPECT_FLOAT_EQ(kept->getDrainInterval(), 100000);
    for (int i = 0; i < 5; ++i)
        kept->push({i * 5.0f, 0});
    driver.advance(30);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getPath().size(), 5u);

    BladeTrail* draining = trail();
    scene->addChild(draining);
    for (int i = 0; i < 5; ++i)
        draining->push({i * 5.0f, 0});
    // Zero is raised to one sixtieth of a second, so draining goes by single frames instead of
    // dividing by nothing.
    draining->setDrainInterval(0);
    draining->autoCleanup();
    EXPECT_FLOAT_EQ(draining->getDrainInterval(), 1.0f / 60);
    // One point a frame: 4, 3, 2 (cleared and gone).
    driver.advance(2);
    EXPECT_EQ(draining->getParent(), scene);
    driver.advance(2);
    // Checked through the scene's count and not through the trail, whose pointer may no longer be
    // valid once its parent has let go. The one child left is the trail that was kept.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    engine::Director::getInstance()->end();
}

// Drawing on the offscreen GL ES context.
constexpr int kFrame = 64;

// Runs the trail in a real scene of 64 by 64 pixels and reads the frame back. Tests push points,
// call drawFrame, then look at single pixels.
class BladeTrailDrawTest : public engine_test::OffscreenContextTest<kFrame, BladeTrailTest> {
protected:
    void SetUp() override {
        // Skipping here leaves the members unset, and TearDown still runs, which is why it tests
        // the context as well.
        if (!context_) GTEST_SKIP() << "no EGL device for offscreen GL ES 2.0";
        driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(kFrame, kFrame));
        renderer_ = engine::Renderer::create(*context_);
        ASSERT_TRUE(renderer_);
        scenes_ = std::make_unique<engine::SceneRenderer>(*renderer_);
        engine::Director::getInstance()->setRenderer(scenes_.get());
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
    }
    void TearDown() override {
        if (context_) {
            // The order matters: the director must drop its pointer before the scene renderer
            // goes, and the scene renderer refers to the renderer, so it is destroyed first.
            engine::Director::getInstance()->setRenderer(nullptr);
            driver_.reset();
            scenes_.reset();
            renderer_.reset();
        }
        BladeTrailTest::TearDown();
    }
    void drawFrame() {
        driver_->advance(1);
        ASSERT_TRUE(renderer_->readPixels(0, 0, kFrame, kFrame, pixels_));
    }
    /// Red, green, blue at (x, y) from the bottom left.
    std::array<int, 3> at(int x, int y) const {
        // The pixels are stored top row first, four bytes each, so y is flipped: y 0 reads row 63.
        // A frame must have been drawn before, or the buffer is empty.
        const unsigned char* p = &pixels_[(static_cast<size_t>(kFrame - 1 - y) * kFrame + x) * 4];
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::SceneRenderer> scenes_;
    engine::Scene* scene_ = nullptr;
    std::vector<uint8_t> pixels_;
};

TEST_F(BladeTrailDrawTest, StrokeIsOneTintedStripInOneDrawCall) {
    BladeTrail* t = trail(100, 6);
    t->setColor(engine::Color3B(0, 255, 0));
    scene_->addChild(t);
    t->push({8, 32});
    t->push({9, 32});
    drawFrame();
    EXPECT_EQ(engine::Director::getInstance()->getDrawCallCount(), 0u) << "two points draw nothing";

    // The jump is 47 pixels, five steps of 9.4, which brings the path to seven points.
    t->push({56, 32});
    ASSERT_GT(t->getPath().size(), 3u);
    for (int frame = 0; frame < 3; ++frame) {
        // Cleared before each frame so that the count of 1 belongs to this frame alone.
        engine::CustomDraw::resetFrame();
        drawFrame();
        EXPECT_EQ(engine::Director::getInstance()->getDrawCallCount(), 1u);
        EXPECT_EQ(engine::CustomDraw::getDrawCalls(), 1u);
    }
    EXPECT_EQ(at(32, 32), (std::array<int, 3>{0, 255, 0}));
    // A stroke of 6 about y 32 covers 26 to 38, so 36 is inside while 44 and 20 are outside.
    EXPECT_EQ(at(32, 36), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(32, 44), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at(32, 20), (std::array<int, 3>{0, 0, 0}));
    // Pointed ends: just past the tips nothing is drawn.
    EXPECT_EQ(at(60, 32), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at(4, 32), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(BladeTrailDrawTest, TrailWithoutATextureDrawsNothing) {
    engine::LogCapture log;
    BladeTrail* t = BladeTrail::create("no/such/ray.png", 6, 100);
    EXPECT_TRUE(log.mentions("no/such/ray.png"));
    scene_->addChild(t);
    t->push({8, 32});
    // The jump of 48 pixels leaves six points, enough for a strip, so it is the missing texture
    // that keeps the frame black.
    t->push({56, 32});
    drawFrame();
    EXPECT_EQ(engine::Director::getInstance()->getDrawCallCount(), 0u);
    EXPECT_EQ(at(32, 32), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
