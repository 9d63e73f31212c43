/*
 * Tests sprites and the frame animation that drives them against a small sheet written to a
 * temporary folder. A sprite takes its texture, texture rect and size from an image or a sheet
 * frame, and Animate swaps that frame as time is stepped by hand. Frames and textures sit in
 * global caches which the fixture fills before each test and empties after it; one test empties
 * them midway to check who keeps the objects alive.
 */
#include "engine/nodes/Sprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Animation.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct SpriteTest : ::testing::Test {
    // The three frames differ on purpose: f1 is trimmed, with an offset and a larger source size,
    // f2 has neither, and f3 is rotated.
    void SetUp() override {
        files->setResourceRoot(dir.path());
        dir.writePng("pic.png", 20, 10, 0xffffffff);
        dir.writePng("sheet.png", 64, 64, 0x808080ff);
        dir.write("sheet.plist",
                  "<plist><dict><key>frames</key><dict>"
                  "<key>f1</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key>"
                  "<string>{2,1}</string><key>sourceSize</key><string>{20,14}</string></dict>"
                  "<key>f2</key><dict><key>frame</key><string>{{10,0},{8,12}}</string></dict>"
                  "<key>f3</key><dict><key>frame</key><string>{{20,0},{6,6}}</string><key>rotated</key><true/></dict>"
                  "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>");
        // A fatal failure here makes googletest skip the test body, so the tests can rely on the
        // frames being there.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    }
    // Autoreleased sprites and animations go first, then the frames, then the textures those
    // frames use.
    void TearDown() override {
        AutoreleasePool::getInstance()->drain();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        files->reset();
    }
    // Looks a frame up by its bare name; the tests also use the longer form with the sheet in
    // front, "sheet.plist@f1", and both lead to the same frame.
    SpriteFrame* frame(const char* name) { return SpriteFrameCache::getInstance()->getSpriteFrameByName(name); }

    engine_test::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
};

TEST_F(SpriteTest, CreationFromFilesAndFrames) {
    Sprite* whole = Sprite::create("pic.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(20, 10));
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(whole->getAnchorPoint(), Point(0.5f, 0.5f));

    Sprite* part = Sprite::create("pic.png", Rect(2, 2, 5, 4));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(5, 4));

    Sprite* trimmed = Sprite::createWithSpriteFrameName("sheet.plist@f1");
    ASSERT_NE(trimmed, nullptr);
    // The content size is the untrimmed source size, while the texture rect covers only the 10 x
    // 10 pixels stored in the sheet. The draw rect starts at x = (20 - 10) / 2 + 2 = 7 and y = (14
    // - 10) / 2 + 1 = 3.
    EXPECT_EQ(trimmed->getContentSize(), Size(20, 14));
    EXPECT_EQ(trimmed->getTextureRect(), Rect(0, 0, 10, 10));
    // Centred in the original size, moved by the offset.
    EXPECT_EQ(trimmed->getDrawRect(), Rect(7, 3, 10, 10));
    EXPECT_TRUE(trimmed->isFrameDisplayed(frame("f1")));

    LogCapture capture;
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("sheet.plist@nope"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_TRUE(capture.mentions("missing.png"));
    EXPECT_TRUE(capture.mentions("sheet.plist@nope"));
}

TEST_F(SpriteTest, DisplayFrameFlipColourAndBlend) {
    Sprite* sprite = Sprite::create("pic.png");
    Texture2D* picture = sprite->getTexture();
    sprite->setDisplayFrame(frame("f2"));
    EXPECT_EQ(sprite->getTexture(), frame("f2")->getTexture());
    EXPECT_NE(sprite->getTexture(), picture);
    // f2 gives no source size, so its own 8 x 12 is the content size.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 12));
    sprite->setDisplayFrame(frame("f3"));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("f2")));

    sprite->setDisplayFrame(frame("f1"));
    // A flip mirrors the trimmed picture inside the 20 x 14 box, so the offset changes sign: x = 5
    // - 2 = 3 and y = 2 - 1 = 1. Mirroring only the texture would leave the picture in the wrong
    // place.
    const struct {
        bool flipX, flipY;
        Rect drawRect;
    } flips[] = {
        {false, false, Rect(7, 3, 10, 10)},
        {true, false, Rect(3, 3, 10, 10)},
        {true, true, Rect(3, 1, 10, 10)},
        {false, true, Rect(7, 1, 10, 10)},
    };
    for (const auto& f : flips) {
        sprite->setFlipX(f.flipX);
        sprite->setFlipY(f.flipY);
        EXPECT_EQ(sprite->getDrawRect(), f.drawRect) << f.flipX << f.flipY;
    }

    sprite->setColor(Color3B(200, 100, 0));
    sprite->setOpacity(128);
    // Colour channels are scaled by the opacity: 200 * 128 / 255 is about 100, and 100 * 128 / 255
    // about 50.
    EXPECT_EQ(sprite->getVertexColor(), Color4B(100, 50, 0, 128)); // premultiplied texture
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setBlendFunc(BlendFunc{BlendFunc::kZero, BlendFunc::kOneMinusSrcAlpha});
    EXPECT_EQ(sprite->getBlendFunc().src, 0u);
    // The factors are plain OpenGL enum values; 771 is GL_ONE_MINUS_SRC_ALPHA.
    EXPECT_EQ(sprite->getBlendFunc().dst, 771u);

    // Setting the texture rect also resizes the sprite, which drops the source size taken from f1.
    sprite->setTextureRect(Rect(1, 1, 3, 3));
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
    sprite->setDisplayFrame(nullptr); // logged, ignored
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
}

TEST_F(SpriteTest, AnimateShowsFramesByTheirDelayUnits) {
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(0.1f);
    // The second argument is a number of delay units: 1 + 2 + 1 units of 0.1 seconds make 0.4. f1
    // shows until 0.1, f2 until 0.3 and f3 after that.
    animation->addSpriteFrame(frame("f1"), 1);
    animation->addSpriteFrame(frame("f2"), 2);
    animation->addSpriteFrame(frame("f3"), 1);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    Sprite* sprite = Sprite::create("pic.png");
    Animate* animate = Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    animate->startWithTarget(sprite);
    // dt is added up over the rows: 0.01, 0.09, 0.11, 0.26, 0.31 and 0.51. The times keep clear of
    // the frame borders, where float rounding could decide, and the last one overshoots the end.
    const struct {
        float dt;
        const char* shown;
    } steps[] = {{0.01f, "f1"}, {0.08f, "f1"}, {0.02f, "f2"}, {0.15f, "f2"}, {0.05f, "f3"}, {0.2f, "f3"}};
    for (const auto& s : steps) {
        animate->step(s.dt);
        EXPECT_TRUE(sprite->isFrameDisplayed(frame(s.shown))) << "after +" << s.dt << " expected " << s.shown;
    }
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("f3"))) << "keeps the last frame";
}

TEST_F(SpriteTest, AnimateRestoresTheOriginalFrameWhenAsked) {
    Animation* animation = Animation::createWithSpriteFrames({frame("f1"), frame("f2")}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    Sprite* sprite = Sprite::createWithSpriteFrame(frame("f3"));
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(sprite);
    // 0.15 lies in the second frame, from 0.1 to 0.2; the next step brings the total to 0.25, past
    // the end.
    animate->step(0.15f);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("f2")));
    animate->step(0.1f);
    ASSERT_TRUE(animate->isDone());
    // The original frame is checked only after stop, which must bring back f3 together with its
    // size of 6 x 6.
    animate->stop();
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("f3")));
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));

    // The reversed action starts with the last frame, f2.
    Animate* reversed = animate->reverse();
    reversed->startWithTarget(sprite);
    reversed->step(0.01f);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("f2")));
}

TEST_F(SpriteTest, AnimationKeepsFramesAndTexturesAfterTheCachesDropThem) {
    Animation* animation = Animation::createWithSpriteFrames({frame("f1"), frame("f2")}, 0.1f);
    Animate* animate = Animate::create(animation);
    // Keeps the action through the drain below. From then on the frames and their texture live
    // only through the chain from the action to its animation.
    animate->retain();
    // A bare pointer that holds no reference, so it does not help the texture survive.
    Texture2D* texture = frame("f1")->getTexture();
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet.plist");
    TextureCache::getInstance()->removeAllTextures();
    // Must come after both caches are emptied and before the sprite is made: it drops the pending
    // references, so what is left is owned by the action alone.
    AutoreleasePool::getInstance()->drain();
    Sprite* sprite = Sprite::create();
    sprite->retain();
    animate->startWithTarget(sprite);
    animate->step(0.15f);
    EXPECT_EQ(sprite->getTexture(), texture);
    // Reads the texture while the action and the sprite are still held; the pointer is not used
    // after the releases.
    EXPECT_EQ(texture->getPixelsWide(), 64);
    animate->release();
    sprite->release();
}

} // namespace
