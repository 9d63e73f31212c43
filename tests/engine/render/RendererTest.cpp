#include "engine/render/Renderer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/CustomDraw.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ShaderCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/EglOffscreenContext.h"
#include "engine/render/GLCheck.h"
#include "engine/render/Quads.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/support/OffscreenContextTest.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <vector>

using namespace engine;

namespace {

constexpr int kFrame = 64;

struct Rgba {
    int r, g, b, a;
};

// A texture from a function of (x, y), y counted from the top row.
template <class F> Texture2D* makeTexture(int w, int h, F pixel) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = pixel(x, y);
            unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
            p[3] = static_cast<unsigned char>(c.a);
        }
    auto* texture = new Texture2D();
    texture->initWithData(rgba.data(), w, h, true);
    texture->autorelease();
    return texture;
}

Texture2D* solidTexture(int w, int h, Rgba c) {
    return makeTexture(w, h, [c](int, int) { return c; });
}

// One EGL context for every test here; a fresh renderer, director and 64 x 64 frame per test.
class RenderTest : public engine_test::OffscreenContextTest<kFrame> {
protected:
    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no EGL device for offscreen GL ES 2.0: rendering tests skipped";
        driver_ = std::make_unique<HeadlessDriver>(Size(kFrame, kFrame));
        renderer_ = Renderer::create(*context_);
        ASSERT_TRUE(renderer_);
        scenes_ = std::make_unique<SceneRenderer>(*renderer_);
        Director::getInstance()->setRenderer(scenes_.get());
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
    }

    void TearDown() override {
        if (!context_) return;
        Director::getInstance()->setRenderer(nullptr);
        driver_.reset();
        scenes_.reset();
        renderer_.reset();
    }

    // Draws one frame and reads it back; (x, y) from the bottom-left, like node positions.
    void drawFrame() {
        driver_->advance(1);
        ASSERT_TRUE(renderer_->readPixels(0, 0, kFrame, kFrame, pixels_));
    }
    Rgba at(int x, int y) const {
        const unsigned char* p = &pixels_[(static_cast<size_t>(kFrame - 1 - y) * kFrame + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Colour only: the frame's alpha is never shown.
    void expectColor(int x, int y, Rgba want, int tolerance = 2) const {
        Rgba got = at(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
    }

    std::unique_ptr<HeadlessDriver> driver_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneRenderer> scenes_;
    Scene* scene_ = nullptr;
    std::vector<uint8_t> pixels_;
};

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

TEST_F(RenderTest, SpriteCoversItsRectangleOnly) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(16, 16, kRed));
    sprite->setPosition(Point(20, 30)); // centre: covers 12..28 x 22..38
    scene_->addChild(sprite);
    drawFrame();
    expectColor(20, 30, kRed);
    expectColor(13, 23, kRed);
    expectColor(27, 37, kRed);
    expectColor(10, 30, kBlack);
    expectColor(20, 40, kBlack);
}

TEST_F(RenderTest, SpriteFlipColourOpacityAndZOrder) {
    // Left half red, right half blue.
    Texture2D* halves = makeTexture(16, 16, [](int x, int) { return x < 8 ? kRed : kBlue; });
    Sprite* flipped = Sprite::createWithTexture(halves);
    flipped->setPosition(Point(16, 16));
    flipped->setFlipX(true);
    scene_->addChild(flipped);

    Sprite* tinted = Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 255}));
    tinted->setPosition(Point(48, 48));
    tinted->setColor(Color3B(0, 255, 0));
    tinted->setOpacity(128);
    scene_->addChild(tinted);

    // Lower z drawn first: the blue square at z 1 hides the red one at z 2 only where it lies above.
    Sprite* top = Sprite::createWithTexture(solidTexture(8, 8, kRed));
    top->setPosition(Point(48, 16));
    scene_->addChild(top, 2);
    Sprite* under = Sprite::createWithTexture(solidTexture(8, 8, kBlue));
    under->setPosition(Point(52, 16));
    scene_->addChild(under, 1);

    drawFrame();
    expectColor(11, 16, kBlue);
    expectColor(20, 16, kRed);
    expectColor(48, 48, {0, 128, 0, 255}, 3);
    expectColor(50, 16, kRed);
    expectColor(55, 16, kBlue);
}

// One sprite changed between frames shows what it was changed to in the next one.
TEST_F(RenderTest, ASpriteChangedBetweenFramesShowsTheChange) {
    const Rgba kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255};
    Texture2D* halves = makeTexture(8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    Texture2D* green = solidTexture(8, 4, kGreen);
    green->retain();
    // 8 x 4 points around (32, 32): x 28 to 36. The probes sit left and right of the middle.
    Sprite* sprite = Sprite::createWithTexture(halves);
    sprite->setPosition(Point(32, 32));
    scene_->addChild(sprite);
    std::vector<unsigned char> wider(16 * 4 * 4);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 4; ++y) {
            unsigned char* p = &wider[(static_cast<size_t>(y) * 16 + x) * 4];
            p[0] = p[3] = 255;
            (x < 8 ? p[1] : p[2]) = 255;
        }
    struct Step {
        const char* name;
        std::function<void()> change;
        Rgba left, right;
    };
    const Step steps[] = {
        {"as made", [] {}, kRed, kBlue},
        {"flipped", [&] { sprite->setFlipX(true); }, kBlue, kRed},
        {"the right half of the texture", [&] { sprite->setFlipX(false), sprite->setTextureRect(Rect(4, 0, 4, 4)); },
         kBlue, kBlue},
        {"another texture's frame",
         [&] { sprite->setDisplayFrame(SpriteFrame::createWithTexture(green, Rect(0, 0, 8, 4))); }, kGreen, kGreen},
        // 16 pixels wide now: the sprite's 8 points are its left half.
        {"new pixels of another size", [&] { ASSERT_TRUE(green->updatePixels(wider.data(), 16, 4)); }, kYellow,
         kYellow},
        // 8 points are 16 pixels now: all of it.
        {"another content scale", [] { setContentScaleFactor(2); }, kYellow, kMagenta},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        drawFrame();
        expectColor(31, 32, step.left);
        expectColor(33, 32, step.right);
    }
    setContentScaleFactor(1);
    green->release();
}

TEST_F(RenderTest, ColourLayerFillsItsContentSize) {
    LayerColor* layer = LayerColor::create(Color4B(0, 255, 0, 255), 20, 10);
    layer->setPosition(Point(30, 40));
    scene_->addChild(layer);
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 10, 10);
    half->setPosition(Point(0, 0));
    scene_->addChild(half);
    drawFrame();
    expectColor(31, 41, kGreen);
    expectColor(49, 49, kGreen);
    expectColor(29, 41, kBlack);
    expectColor(40, 51, kBlack);
    expectColor(5, 5, {128, 0, 0, 255}, 3);
}

TEST_F(RenderTest, RotatedSheetFrameShowsUpright) {
    // An upright 8 x 16 picture (top half red, bottom half blue) stored turned clockwise into a 16 x 8 area:
    // the picture's top lies along the area's right side.
    Texture2D* sheet = makeTexture(32, 16, [](int x, int y) {
        if (x >= 4 && x < 20 && y >= 2 && y < 10) return x >= 12 ? kRed : kBlue;
        return Rgba{255, 255, 255, 255};
    });
    SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(4, 2, 8, 16), true, Point(), Size(8, 16));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 16));
    sprite->setPosition(Point(32, 32)); // covers 28..36 x 24..40
    scene_->addChild(sprite);
    drawFrame();
    expectColor(32, 38, kRed);
    expectColor(29, 33, kRed);
    expectColor(32, 26, kBlue);
    expectColor(35, 30, kBlue);
    expectColor(26, 32, kBlack);
}

TEST_F(RenderTest, GeneratedSheetStoresTallFramesTurned) {
    FileUtils::getInstance()->setResourceRoot(LM_ASSETS_DIR "/");
    FileUtils::getInstance()->setSearchPaths({"resource-android/"});
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("fixtures/walker.plist"));
    SpriteFrame* walker = cache->getSpriteFrameByName("fixtures/walker.plist@walker_1.png");
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->isRotated());
    EXPECT_EQ(walker->getOriginalSize(), Size(120, 160));
    cache->removeSpriteFramesFromFile("fixtures/walker.plist");
    FileUtils::getInstance()->reset();
}

TEST_F(RenderTest, EraserBlendClearsAlphaInARenderTexture) {
    RenderTexture* canvas = RenderTexture::create(32, 32);
    ASSERT_TRUE(canvas);
    Sprite* dirt = Sprite::createWithTexture(solidTexture(32, 32, {120, 80, 40, 255}));
    dirt->setPosition(Point(16, 16));
    // Opaque in the middle 8 x 8, transparent around it.
    Sprite* eraser = Sprite::createWithTexture(makeTexture(16, 16, [](int x, int y) {
        bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
        return inside ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    }));
    eraser->setBlendFunc(BlendFunc{BlendFunc::kZero, BlendFunc::kOneMinusSrcAlpha});
    eraser->setPosition(Point(10, 22)); // opaque part covers 6..14 x 18..26

    // Outside the frame's drawing, as from a touch handler.
    canvas->begin();
    canvas->drawNode(dirt);
    canvas->drawNode(eraser);
    canvas->end();
    Image* image = canvas->newImage();
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), 32);
    auto alphaAt = [&](int x, int yFromTop) { return image->getData()[(yFromTop * 32 + x) * 4 + 3]; };
    // Image rows are top-down: y 18..26 from the bottom is 6..14 from the top.
    EXPECT_EQ(alphaAt(10, 10), 0);
    EXPECT_EQ(alphaAt(7, 7), 0);
    EXPECT_EQ(alphaAt(13, 13), 0);
    EXPECT_EQ(alphaAt(4, 10), 255);
    EXPECT_EQ(alphaAt(20, 10), 255);
    EXPECT_EQ(alphaAt(10, 20), 255);
    EXPECT_EQ(image->getData()[(20 * 32 + 20) * 4], 120);
    image->release();

    // The frame target came back: the render texture draws as a node where the dirt is left.
    canvas->setPosition(Point(16, 16));
    scene_->addChild(canvas);
    drawFrame();
    expectColor(20, 10, {120, 80, 40, 255});
    expectColor(10, 22, kBlack);
    EXPECT_EQ(renderer_->currentTarget().framebuffer, context_->frameFramebuffer());
}

TEST_F(RenderTest, RenderTextureInsideTheFrameRestoresTheTarget) {
    RenderTexture* canvas = RenderTexture::create(16, 16);
    ASSERT_TRUE(canvas);
    canvas->retain();
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 64, 32);
    scene_->addChild(green);
    // A node that renders into the texture in the middle of the frame, before the layer is drawn.
    struct Painter : Node {
        RenderTexture* target = nullptr;
        void draw(Renderer&, const AffineTransform&) override {
            target->beginWithClear(0, 0, 1, 1);
            target->end();
        }
    };
    auto* painter = new Painter();
    painter->target = canvas;
    painter->autorelease();
    scene_->addChild(painter, -1);
    drawFrame();
    expectColor(10, 10, kGreen);
    expectColor(10, 50, kBlack);
    Image* image = canvas->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getData()[2], 255);
    image->release();
    canvas->release();
}

TEST_F(RenderTest, RenderTexturePixelsFollowTheContentScale) {
    Director::getInstance()->setContentScaleFactor(2);
    RenderTexture* canvas = RenderTexture::create(16, 8);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->getPixelsWide(), 32);
    EXPECT_EQ(canvas->getPixelsHigh(), 16);
    // 4 x 4 points in the bottom-left corner: 8 x 8 pixels.
    canvas->begin();
    canvas->drawNode(LayerColor::create(Color4B(255, 255, 255, 255), 4, 4));
    canvas->end();
    Image* image = canvas->newImage();
    Director::getInstance()->setContentScaleFactor(1);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), 32);
    auto alphaAt = [&](int x, int yFromTop) { return image->getData()[(yFromTop * 32 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(0, 15), 255);
    EXPECT_EQ(alphaAt(7, 8), 255);
    EXPECT_EQ(alphaAt(8, 8), 0);
    EXPECT_EQ(alphaAt(7, 7), 0);
    image->release();
}

TEST_F(RenderTest, SpritesShareADrawCallUpToEightTextures) {
    // (A software rasteriser starts at one texture a call.)
    renderer_->setMaxBatchTextures(Renderer::kMaxBatchTextures);
    // Ten textures, each a colour of its own: which one a quad samples shows in its pixels.
    const Rgba colors[10] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255}, {255, 255, 0, 255},
                             {0, 255, 255, 255}, {255, 0, 255, 255}, {128, 0, 0, 255}, {0, 128, 0, 255},
                             {0, 0, 128, 255},   {128, 128, 0, 255}};
    std::vector<Texture2D*> textures;
    for (const Rgba& c : colors) {
        textures.push_back(solidTexture(4, 4, c));
        textures.back()->retain();
    }
    SpriteFrame* left = SpriteFrame::createWithTexture(textures[0], Rect(0, 0, 2, 4));
    SpriteFrame* right = SpriteFrame::createWithTexture(textures[0], Rect(2, 0, 2, 4));
    left->retain();
    right->retain();
    struct Case {
        const char* name;
        std::vector<int> order; // texture of each sprite in drawing order; -1, -2: halves of texture 0
        unsigned expectedCalls;
    };
    const Case cases[] = {
        {"one sheet", {-1, -2, -1, -2, -1, -2}, 1},
        {"two textures alternating", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 1},
        {"eight textures", {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4}, 1},
        {"a ninth texture starts a second call", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 2},
        {"one texture a call", {0, 1, 1, 0, 2}, 4},
    };
    for (const Case& c : cases) {
        renderer_->setMaxBatchTextures(c.expectedCalls == 4 ? 1 : Renderer::kMaxBatchTextures);
        scene_->removeAllChildren();
        for (size_t i = 0; i < c.order.size(); ++i) {
            int t = c.order[i];
            Sprite* s = t == -1   ? Sprite::createWithSpriteFrame(left)
                        : t == -2 ? Sprite::createWithSpriteFrame(right)
                                  : Sprite::createWithTexture(textures[static_cast<size_t>(t)]);
            s->setPosition(Point(3.f + 5 * static_cast<float>(i), 20));
            scene_->addChild(s, static_cast<int>(i));
        }
        drawFrame();
        EXPECT_EQ(Director::getInstance()->getDrawCallCount(), c.expectedCalls) << c.name;
        for (size_t i = 0; i < c.order.size(); ++i)
            if (c.order[i] >= 0) expectColor(3 + 5 * static_cast<int>(i), 20, colors[c.order[i]]);
    }
    for (Texture2D* t : textures)
        t->release();
    left->release();
    right->release();
}

TEST_F(RenderTest, OneCallKeepsTheDrawingOrderOfItsTextures) {
    renderer_->setMaxBatchTextures(Renderer::kMaxBatchTextures);
    Texture2D* red = solidTexture(8, 8, kRed);
    Texture2D* blue = solidTexture(8, 8, kBlue);
    // Red, then blue over its right half, then red again over the blue's right half.
    const Texture2D* order[] = {red, blue, red};
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithTexture(const_cast<Texture2D*>(order[i]));
        s->setPosition(Point(20.f + 4 * i, 20));
        scene_->addChild(s, i);
    }
    drawFrame();
    EXPECT_EQ(Director::getInstance()->getDrawCallCount(), 1u);
    expectColor(17, 20, kRed);
    expectColor(22, 20, kBlue);
    expectColor(27, 20, kRed);
}

TEST_F(RenderTest, ProgramOrBlendChangesBreakTheBatch) {
    Texture2D* a = solidTexture(4, 4, kRed);
    Texture2D* b = solidTexture(4, 4, kBlue);
    // Kept across the frames, whose ends drain the pool.
    a->retain();
    b->retain();
    renderer_->setMaxBatchTextures(Renderer::kMaxBatchTextures);
    for (int i = 0; i < 4; ++i) {
        Sprite* s = Sprite::createWithTexture(i % 2 ? b : a);
        if (i == 2) s->setBlendFunc(BlendFunc::ADDITIVE);
        scene_->addChild(s, i);
    }
    drawFrame();
    EXPECT_EQ(Director::getInstance()->getDrawCallCount(), 3u) << "a blend change";
    // A colour layer between two sprites: in the sprites' blend it joins their call while a texture unit is free
    // for the white texture it samples. In its own blend (straight alpha) it cuts the batch, unless it is opaque:
    // then both blends give the same pixels. An opaque colour comes out exactly as given.
    struct Case {
        const char* name;
        bool spritesBlend;
        uint8_t opacity;
        int units;
        unsigned expectedCalls;
    };
    const Case cases[] = {{"the sprites' blend", true, 255, Renderer::kMaxBatchTextures, 1},
                          {"the sprites' blend, one texture a call", true, 255, 1, 3},
                          {"its own blend, opaque", false, 255, Renderer::kMaxBatchTextures, 1},
                          {"its own blend, translucent", false, 128, Renderer::kMaxBatchTextures, 3}};
    for (const Case& c : cases) {
        renderer_->setMaxBatchTextures(c.units);
        scene_->removeAllChildren();
        Sprite* below = Sprite::createWithTexture(a);
        below->setPosition(Point(10, 10));
        scene_->addChild(below, 0);
        LayerColor* layer = LayerColor::create(Color4B(37, 201, 90, c.opacity), 8, 8);
        layer->setPosition(Point(40, 40));
        if (c.spritesBlend) layer->setBlendFunc(below->getBlendFunc());
        scene_->addChild(layer, 1);
        Sprite* above = Sprite::createWithTexture(a);
        above->setPosition(Point(20, 10));
        scene_->addChild(above, 2);
        drawFrame();
        EXPECT_EQ(Director::getInstance()->getDrawCallCount(), c.expectedCalls) << c.name;
        // Over black: the colour scaled by its alpha.
        auto over = [&](int v) { return (v * c.opacity + 127) / 255; };
        expectColor(44, 44, {over(37), over(201), over(90), 255}, c.opacity == 255 ? 0 : 1);
        expectColor(10, 10, kRed, 0);
        expectColor(20, 10, kRed, 0);
    }
    a->release();
    b->release();
}

// The batch knows its textures by object: new pixels, or a new texture where a freed one was, are not taken for
// what the batch holds. Quads queued before the change show the old pixels, quads after it the new ones.
TEST_F(RenderTest, ATextureChangingInTheMiddleOfABatchKeepsEachQuadsPixels) {
    renderer_->setMaxBatchTextures(Renderer::kMaxBatchTextures);
    // Square i covers x from 8i to 8i + 6.
    auto square = [](int i) {
        TextureArea area;
        area.rectInPixels = Rect(0, 0, 4, 4);
        area.textureSizeInPixels = Size(4, 4);
        return makeTexturedQuad(AffineTransform::translation(8.f * i, 20), Rect(0, 0, 6, 6), area,
                                Color4B(255, 255, 255, 255));
    };
    const BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    auto solid = [](Rgba c) {
        std::vector<unsigned char> rgba;
        for (int i = 0; i < 4 * 4; ++i)
            rgba.insert(rgba.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                     static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
        return rgba;
    };
    Texture2D* other = solidTexture(4, 4, kGreen);
    other->retain();
    // Owned here alone, so that it can be freed in the middle of the frame.
    auto* first = new Texture2D();
    ASSERT_TRUE(first->initWithData(solid(kRed).data(), 4, 4, true));

    renderer_->beginFrame(Size(kFrame, kFrame), Rect(), Color4F(0, 0, 0, 1));
    renderer_->drawQuad(first, blend, square(0));
    renderer_->drawQuad(other, blend, square(1));
    renderer_->drawQuad(first, blend, square(2));
    ASSERT_TRUE(first->updatePixels(solid(kBlue).data(), 4, 4));
    renderer_->drawQuad(first, blend, square(3));
    renderer_->drawQuad(first, blend, square(4));
    // Freed while queued, and the next texture made in the very same memory.
    void* memory = first;
    first->~Texture2D();
    auto* second = new (memory) Texture2D();
    ASSERT_TRUE(second->initWithData(solid({255, 255, 255, 255}).data(), 4, 4, true));
    renderer_->drawQuad(second, blend, square(5));
    renderer_->drawQuad(other, blend, square(6));
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->readPixels(0, 0, kFrame, kFrame, pixels_));

    // The third square was queued before the new pixels.
    const Rgba want[] = {kRed, kGreen, kRed, kBlue, kBlue, {255, 255, 255, 255}, kGreen};
    for (int i = 0; i < 7; ++i)
        expectColor(8 * i + 3, 23, want[i]);
    second->release();
    other->release();
}

// Quads without a texture sample the renderer's white texture: with a unit free they share the call of the
// textured quads around them, with one texture a call they cut it as another texture would. Either way a texture
// coming back after them is sampled, and they show their vertex colours.
TEST_F(RenderTest, ATextureComingBackAfterUntexturedQuadsIsSampled) {
    Texture2D* red = solidTexture(4, 4, kRed);
    red->retain();
    const Rgba kWhite{255, 255, 255, 255};
    const struct {
        float x;
        bool textured;
    } quads[] = {{8, true}, {24, false}, {40, false}, {56, true}};
    for (int units : {Renderer::kMaxBatchTextures, 1}) {
        SCOPED_TRACE(units);
        renderer_->setMaxBatchTextures(units);
        renderer_->beginFrame(Size(kFrame, kFrame), Rect(), Color4F(0, 0, 0, 1));
        for (const auto& q : quads) {
            TextureArea area;
            area.rectInPixels = Rect(0, 0, 4, 4);
            area.textureSizeInPixels = Size(4, 4);
            // White vertices: a textured quad shows its texture, one without shows white.
            Quad quad = makeTexturedQuad(AffineTransform::translation(q.x - 4, 28), Rect(0, 0, 8, 8), area,
                                         Color4B(255, 255, 255, 255));
            renderer_->drawQuad(q.textured ? red : nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quad);
        }
        renderer_->endFrame();
        EXPECT_EQ(renderer_->drawCallsLastFrame(), units == 1 ? 3 : 1);
        ASSERT_TRUE(renderer_->readPixels(0, 0, kFrame, kFrame, pixels_));
        expectColor(8, 32, kRed);
        expectColor(24, 32, kWhite);
        expectColor(40, 32, kWhite);
        expectColor(56, 32, kRed);
    }
    red->release();
}

// Frames drawn one after another stream into the same vertex buffer: the content of each stays its own, also once
// the buffer is full and starts over.
TEST_F(RenderTest, StreamedFramesDrawWhatEachFrameHolds) {
    Texture2D* red = solidTexture(4, 4, kRed);
    Texture2D* blue = solidTexture(4, 4, kBlue);
    red->retain();
    blue->retain();
    // 3,000 quads a frame: the 8,192-quad buffer starts over every third frame.
    for (int frame = 0; frame < 7; ++frame) {
        scene_->removeAllChildren();
        Texture2D* now = frame % 2 ? blue : red;
        for (int i = 0; i < 3000; ++i) {
            Sprite* s = Sprite::createWithTexture(now);
            s->setPosition(Point(static_cast<float>(2 + (i % 15) * 4), static_cast<float>(2 + (i / 15 % 15) * 4)));
            scene_->addChild(s);
        }
        drawFrame();
        EXPECT_EQ(Director::getInstance()->getDrawCallCount(), 1u) << "frame " << frame;
        expectColor(2, 2, frame % 2 ? kBlue : kRed);
        expectColor(58, 58, frame % 2 ? kBlue : kRed);
    }
    red->release();
    blue->release();
}

// Draws reach ever further into the streamed buffers, and each reaches its last quad: the index buffer keeps up.
TEST_F(RenderTest, EachQuadOfABatchIsDrawnHoweverFarTheStreamReaches) {
    Texture2D* red = solidTexture(4, 4, kRed);
    red->retain();
    TextureArea area;
    area.rectInPixels = Rect(0, 0, 4, 4);
    area.textureSizeInPixels = Size(4, 4);
    auto quadAt = [&](float x, float y) {
        return makeTexturedQuad(AffineTransform::translation(x, y), Rect(0, 0, 4, 4), area,
                                Color4B(255, 255, 255, 255));
    };
    // Quads a frame, from a fresh renderer on: past the first indices, doubling, to a full call and over.
    for (int quads : {1, 255, 258, 700, 2000, 5000, 8192, 8193, 3}) {
        SCOPED_TRACE(quads);
        renderer_->beginFrame(Size(kFrame, kFrame), Rect(), Color4F(0, 0, 0, 1));
        for (int i = 0; i + 1 < quads; ++i)
            renderer_->drawQuad(red, BlendFunc::ALPHA_PREMULTIPLIED, quadAt(4, 4));
        renderer_->drawQuad(red, BlendFunc::ALPHA_PREMULTIPLIED, quadAt(56, 56));
        renderer_->endFrame();
        EXPECT_EQ(renderer_->drawCallsLastFrame(), quads > 8192 ? 2 : 1);
        ASSERT_TRUE(renderer_->readPixels(0, 0, kFrame, kFrame, pixels_));
        expectColor(58, 58, kRed);
        expectColor(30, 30, kBlack);
    }
    red->release();
}

// A texture read from a file lets its pixels go once uploaded; a new context (a lost one) gets them from the file.
TEST_F(RenderTest, FileTexturePixelsLeaveMemoryAfterUploadAndComeBackForANewContext) {
    std::vector<unsigned char> rgba(8 * 8 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 255;
        rgba[i + 3] = 255;
    }
    Image picture;
    ASSERT_TRUE(picture.initWithRawData(rgba.data(), 8, 8, true));
    std::string path = ::testing::TempDir() + "renderer-file-texture.png";
    ASSERT_TRUE(picture.saveToFile(path));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(path);
    ASSERT_TRUE(texture);
    Texture2D* made = solidTexture(8, 8, kBlue);
    made->retain();
    const size_t bytesBefore = Texture2D::liveBytes();

    Sprite* fromFile = Sprite::createWithTexture(texture);
    fromFile->setPosition(Point(16, 16));
    scene_->addChild(fromFile);
    Sprite* fromData = Sprite::createWithTexture(made);
    fromData->setPosition(Point(48, 48));
    scene_->addChild(fromData);
    drawFrame();
    expectColor(16, 16, kRed);
    EXPECT_FALSE(texture->hasPixelsInMemory()) << "uploaded: the file can give the pixels back";
    EXPECT_TRUE(made->hasPixelsInMemory()) << "no file to read them from again";
    EXPECT_EQ(Texture2D::liveBytes(), bytesBefore) << "the picture's bytes still count";
    EXPECT_EQ(texture->getByteSize(), 8u * 8u * 4u);

    // The context goes: a new renderer uploads everything again.
    Director::getInstance()->setRenderer(nullptr);
    scenes_.reset();
    renderer_.reset();
    renderer_ = Renderer::create(*context_);
    ASSERT_TRUE(renderer_);
    scenes_ = std::make_unique<SceneRenderer>(*renderer_);
    Director::getInstance()->setRenderer(scenes_.get());
    drawFrame();
    expectColor(16, 16, kRed);
    expectColor(48, 48, kBlue);
    EXPECT_FALSE(texture->hasPixelsInMemory());
    // Asked for, the pixels come from the file.
    ASSERT_EQ(texture->getPixels().size(), rgba.size());
    EXPECT_EQ(texture->getPixels()[0], 255);

    scene_->removeAllChildren();
    cache->removeTexture(texture);
    made->release();
    std::remove(path.c_str());
}

TEST_F(RenderTest, CustomStripDrawsWithTheTintProgramAndCounts) {
    struct Strip : Node {
        Texture2D* texture = nullptr;
        float positions[8] = {10, 10, 30, 10, 10, 30, 30, 30};
        float texCoords[8] = {0, 0, 1, 0, 0, 1, 1, 1};
        void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
            CustomDraw d(&renderer, nodeToWorld);
            ShaderProgram* program = ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureUColor);
            d.useProgram(program);
            d.enableVertexAttribs(kVertexAttribFlagPosition | kVertexAttribFlagTexCoords);
            d.setUniform4f(program->getUniformLocationForName("u_color"), 1, 0, 0, 1);
            d.bindTexture(texture);
            d.vertexAttribPointer(kVertexAttribPosition, 2, positions);
            d.vertexAttribPointer(kVertexAttribTexCoords, 2, texCoords);
            d.drawTriangleStrip(0, 4);
        }
    };
    auto* strip = new Strip();
    strip->texture = solidTexture(2, 2, {255, 255, 255, 255});
    strip->setPosition(Point(20, 0));
    strip->autorelease();
    scene_->addChild(strip);
    Sprite* after = Sprite::createWithTexture(solidTexture(4, 4, kBlue));
    after->setPosition(Point(5, 60));
    scene_->addChild(after, 1);
    drawFrame();
    expectColor(40, 20, kRed);
    expectColor(25, 20, kBlack);
    expectColor(5, 60, kBlue);
    EXPECT_EQ(Director::getInstance()->getDrawCallCount(), 2u);
}

TEST_F(RenderTest, ParticlesShareOneDrawCall) {
    ParticleConfig config;
    config.maxParticles = 40;
    config.life = 10;
    config.emissionRate = 600;
    config.startSize = config.endSize = 10;
    config.startColor = config.endColor = Color4F(0, 1, 0, 1);
    // Textured, and without a texture (a particle file whose image is missing): squares in the colour.
    for (bool textured : {true, false}) {
        SCOPED_TRACE(textured ? "textured" : "no texture");
        ParticleSystem* system =
            ParticleSystem::createWithConfig(config, textured ? solidTexture(8, 8, {255, 255, 255, 255}) : nullptr);
        ASSERT_TRUE(system);
        system->setPosition(Point(32, 32));
        scene_->addChild(system);
        driver_->advance(5);
        ASSERT_GT(system->getParticleCount(), 10u);
        drawFrame();
        expectColor(32, 32, kGreen);
        expectColor(28, 35, kGreen);
        expectColor(40, 40, kBlack);
        EXPECT_EQ(Director::getInstance()->getDrawCallCount(), 1u);
        system->removeFromParent();
    }
}

TEST_F(RenderTest, FadeAndCrossFadeAreDrawnAsSuch) {
    scene_->addChild(LayerColor::create(Color4B(255, 0, 0, 255), kFrame, kFrame));
    drawFrame();
    expectColor(32, 32, kRed);
    struct Case {
        bool cross;
        Rgba middle;
    };
    // Halfway: a fade shows the colour fully; a cross-fade half of each scene.
    const Case cases[] = {{false, kBlack}, {true, {128, 0, 127, 255}}};
    for (const Case& c : cases) {
        Scene* next = Scene::create();
        next->addChild(LayerColor::create(Color4B(0, 0, 255, 255), kFrame, kFrame));
        Scene* from = Director::getInstance()->getRunningScene();
        from->retain();
        TransitionScene* t = c.cross ? static_cast<TransitionScene*>(TransitionCrossFade::create(1.0f, next))
                                     : TransitionFade::create(1.0f, next);
        Director::getInstance()->replaceScene(t);
        driver_->advance(30);
        drawFrame();
        expectColor(32, 32, c.middle, 12);
        driver_->advance(40);
        drawFrame();
        expectColor(32, 32, kBlue);
        // Back to a red scene for the next case.
        Scene* red = Scene::create();
        red->addChild(LayerColor::create(Color4B(255, 0, 0, 255), kFrame, kFrame));
        Director::getInstance()->replaceScene(red);
        drawFrame();
        from->release();
    }
}

TEST_F(RenderTest, FrameScreenshotIsAnOpaquePng) {
    scene_->addChild(LayerColor::create(Color4B(0, 255, 0, 128), 32, 64));
    drawFrame();
    Image* frame = renderer_->captureFrame();
    ASSERT_TRUE(frame);
    std::string path = ::testing::TempDir() + "render_frame_shot.png";
    ASSERT_TRUE(frame->saveToFile(path));
    Image* back = new Image();
    ASSERT_TRUE(back->initWithImageFile(path));
    EXPECT_EQ(back->getWidth(), kFrame);
    EXPECT_EQ(back->getHeight(), kFrame);
    const unsigned char* left = back->getData() + (10 * kFrame + 5) * 4;
    const unsigned char* right = back->getData() + (10 * kFrame + 50) * 4;
    EXPECT_NEAR(left[1], 128, 3);
    EXPECT_EQ(left[3], 255);
    EXPECT_EQ(right[1], 0);
    back->release();
    std::remove(path.c_str());
}

TEST_F(RenderTest, GLErrorsAreLoggedWithTheCallInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "GL calls are checked in debug builds only";
#else
    LogCapture log;
    LM_GL(glBindTexture(GL_TEXTURE_2D + 99, 0));
    EXPECT_TRUE(log.mentions("GL: glBindTexture(GL_TEXTURE_2D + 99, 0) failed: GL_INVALID_ENUM"));
    EXPECT_TRUE(checkGLError("after", __FILE__, __LINE__));
#endif
}

} // namespace
