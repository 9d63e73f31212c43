/*
 * Takes screenshots of nodes offscreen with LMEngineUtil::makeScreenShot(), then loads the saved
 * files and checks size, pixels and format. One EGL context serves the suite, while each test gets
 * its own driver, renderer and scene, connected through the Director singleton. Without an EGL
 * device the tests are skipped. block() makes the coloured layers and expectPixel() compares the
 * result.
 */
#include "framework/Util/LMEngineUtil.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/EglOffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/textures/Image.h"
#include "framework/support/TempTree.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Color4B;
using engine::LayerColor;
using engine::Point;
using engine::Rect;
using lmtest::TempTree;
using lorimat::LMEngineUtil;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Offscreen GL ES on one EGL context for the suite, a fresh renderer and director per test.
class LMEngineUtilTest : public ::testing::Test {
protected:
    // release() passes ownership to the raw static pointer, which TearDownTestSuite() deletes. If
    // it stays null, SetUp() skips each test.
    static void SetUpTestSuite() {
        if (engine::EglOffscreenContext::isAvailable())
            context_ = engine::EglOffscreenContext::create(64, 64).release();
    }
    static void TearDownTestSuite() {
        delete context_;
        context_ = nullptr;
    }
    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no EGL device for offscreen GL ES 2.0";
        // Each object builds on the one before: the renderer needs the context, the scene renderer
        // the renderer, and the director the scene renderer.
        driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(64, 64));
        renderer_ = engine::Renderer::create(*context_);
        ASSERT_TRUE(renderer_);
        scenes_ = std::make_unique<engine::SceneRenderer>(*renderer_);
        engine::Director::getInstance()->setRenderer(scenes_.get());
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        driver_->advance();
    }
    void TearDown() override {
        // TearDown() also runs after a skip, when none of the objects below were made.
        if (!context_) return;
        // The director has only a plain pointer, so it must let go before scenes_ is destroyed;
        // scenes_ in turn refers to *renderer_ and goes before it.
        engine::Director::getInstance()->setRenderer(nullptr);
        driver_.reset();
        scenes_.reset();
        renderer_.reset();
        engine::AutoreleasePool::getInstance()->drain();
    }
    // A layer of one colour whose bottom-left corner is at the point.
    static LayerColor* block(Rgba c, float x, float y, float w, float h) {
        LayerColor* layer = LayerColor::create(Color4B(c.r, c.g, c.b, c.a), w, h);
        layer->setPosition(Point(x, y));
        return layer;
    }
    // The saved image's pixel at (x, y) counted from the top-left.
    static Rgba pixel(const engine::Image& image, int x, int y) {
        // Four bytes per pixel, row after row: in an image 20 wide, (15, 7) starts at byte (7 * 20
        // + 15) * 4 = 620.
        const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static void expectPixel(const engine::Image& image, int x, int y, Rgba want) {
        Rgba got = pixel(image, x, y);
        // A tolerance of 2 per channel absorbs rounding in drawing and blending.
        EXPECT_NEAR(got.r, want.r, 2) << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 2) << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 2) << x << "," << y;
        EXPECT_NEAR(got.a, want.a, 2) << x << "," << y;
    }

    static engine::EglOffscreenContext* context_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::SceneRenderer> scenes_;
    TempTree tree_;
};

engine::EglOffscreenContext* LMEngineUtilTest::context_ = nullptr;

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

TEST_F(LMEngineUtilTest, NodesAreDrawnRelativeToTheRectangleAndPutBack) {
    // Red fills x 100 to 110 over the full height of 8, blue x 110 to 120 over the lower 4. Seen
    // from the corner (100, 200), they start at columns 0 and 10.
    LayerColor* red = block(kRed, 100, 200, 10, 8);
    LayerColor* blue = block(kBlue, 110, 200, 10, 4);
    engine::Array* nodes = engine::Array::create();
    nodes->addObject(red);
    nodes->addObject(blue);
    // The folders shots/deep don't exist yet, so saving has to create them.
    std::string path = tree_.path("shots/deep/pair.png");
    ASSERT_TRUE(LMEngineUtil::makeScreenShot(Rect(100, 200, 20, 8), nodes, path));
    // Taking the picture must leave the nodes where the caller had them.
    EXPECT_EQ(red->getPosition(), Point(100, 200));
    EXPECT_EQ(blue->getPosition(), Point(110, 200));

    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    ASSERT_EQ(image.getWidth(), 20);
    ASSERT_EQ(image.getHeight(), 8);
    // Rows are top-down: the blue block's 4 rows are the bottom ones.
    expectPixel(image, 2, 7, kRed);
    expectPixel(image, 2, 0, kRed);
    // Blue covers rows 4 to 7, so rows 7 and 5 are blue while row 1 above it stays transparent.
    expectPixel(image, 15, 7, kBlue);
    expectPixel(image, 15, 5, kBlue);
    expectPixel(image, 15, 1, kClear);
}

TEST_F(LMEngineUtilTest, OneNodeInItsBoundingBox) {
    LayerColor* red = block(kRed, 30, 40, 12, 6);
    std::string path = tree_.path("one.jpg");
    // No rectangle is given, so the node's own 12 x 6 box sets the image size.
    ASSERT_TRUE(LMEngineUtil::makeScreenShot(red, path));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 12);
    EXPECT_EQ(image.getHeight(), 6);
    EXPECT_EQ(TempTree::read(path).substr(0, 2), "\xFF\xD8"); // JPEG by the extension
    // JPEG is lossy, so a pixel away from the edges is checked against loose bounds instead of
    // exact values.
    Rgba middle = pixel(image, 6, 3);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(middle.b, 16);
}

TEST_F(LMEngineUtilTest, FirstNodesBoxAndFailures) {
    engine::Array* nodes = engine::Array::create();
    nodes->addObject(block(kBlue, 0, 0, 4, 4));
    nodes->addObject(block(kRed, 4, 0, 4, 4)); // outside the first node's box
    std::string path = tree_.path("first.png");
    // The first node's box alone sets the picture, 4 x 4; red starts at x = 4 and falls outside.
    ASSERT_TRUE(LMEngineUtil::makeScreenShot(nodes, path));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 4);
    expectPixel(image, 3, 3, kBlue);

    // Each of the three calls is refused with one log line and returns false: an array without a
    // first node, a null node and a rectangle of zero width.
    engine::LogCapture log;
    EXPECT_FALSE(LMEngineUtil::makeScreenShot(engine::Array::create(), tree_.path("empty.png")));
    // The cast selects the overload for a node; a bare nullptr would fit the array overload just
    // as well.
    EXPECT_FALSE(LMEngineUtil::makeScreenShot(static_cast<engine::Node*>(nullptr), tree_.path("null.png")));
    EXPECT_FALSE(LMEngineUtil::makeScreenShot(Rect(0, 0, 0, 10), nodes, tree_.path("zero.png")));
    // read() gives this text for a file that doesn't exist, so a refused call left nothing on
    // disk.
    EXPECT_EQ(TempTree::read(tree_.path("empty.png")), "<missing>");
    EXPECT_EQ(TempTree::read(tree_.path("zero.png")), "<missing>");
    EXPECT_EQ(log.lines().size(), 3u);
}

} // namespace
