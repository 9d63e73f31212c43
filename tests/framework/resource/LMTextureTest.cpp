/*
 * Runs LMTexture against real files in a throw-away folder and compares its own bookkeeping with
 * what the engine's frame and texture caches hold. Two counts matter: the load count, raised by
 * load() and lowered by unload() or a scene exit, and the use count, raised by retainFrameSource()
 * and lowered by releaseFrameSource(). A sheet leaves the caches only when neither count holds it.
 * LMTexture is a singleton that outlives a test, so the fixture empties it before and after each
 * one.
 */
#include "framework/resource/LMTexture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/support/TestImages.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "framework/support/AssetTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lorimat::LMTexture;

const char* const kSheet = "s/sheet.plist";
const char* const kImage = "s/bg.png";

class LMTextureTest : public ::testing::Test {
protected:
    // The files and search paths come first, then destroy() clears what an earlier test left in
    // the singleton, and init() starts it afresh.
    void SetUp() override {
        tree.writeSheet(std::string("res/") + kSheet, {{"a.png", 10, 10}, {"b.png", 20, 10}});
        tree.writeSheet("res/s/other.plist", {{"c.png", 4, 4}});
        tree.writeImage(std::string("res/") + kImage, 16, 8);
        tree.install({"res/"});
        LMTexture::getInstance()->destroy();
        LMTexture::getInstance()->init();
    }
    // The pool is drained after destroy(), so autoreleased objects from this test do not live on
    // into the next one.
    void TearDown() override {
        LMTexture::getInstance()->destroy();
        engine::AutoreleasePool::getInstance()->drain();
    }
    // Asks the engine cache directly, because LMTexture's counts alone would not show that the
    // frames really came or went.
    static bool framesLoaded(const std::string& sheet) {
        return engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet);
    }
    static bool textureCached(const std::string& image) {
        return engine::TextureCache::getInstance()->getTextureForKey(image) != nullptr;
    }
    // One screen switch: release at exit, the new screen's preload, then the old screen's unload.
    static void visit(const std::vector<std::string>& preload) {
        // The preload has to sit between the release and the unload. A file that both screens list
        // is then wanted again when unused files are dropped; unloading first would drop it and
        // force a second decode.
        LMTexture::releaseAtSceneExit();
        for (const std::string& name : preload)
            LMTexture::load(name, true);
        LMTexture::unloadUnused();
    }
    lmtest::AssetTree tree;
};

TEST_F(LMTextureTest, PreloadIsReleasedAtTheNextSceneExit) {
    visit({kSheet, kImage});
    EXPECT_EQ(LMTexture::getLoadCount(kSheet), 1);
    EXPECT_TRUE(framesLoaded(kSheet));
    EXPECT_TRUE(textureCached(kImage));
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("s/sheet.plist@b.png"), nullptr);

    // The next screen shares the image only.
    visit({kImage});
    // The sheet's only load came from the first screen, so its count went from 1 to 0. The image
    // was released and loaded again, so it still stands at 1.
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
    EXPECT_FALSE(framesLoaded(kSheet));
    EXPECT_EQ(LMTexture::getLoadCount(kImage), 1);
    EXPECT_TRUE(textureCached(kImage));
}

TEST_F(LMTextureTest, AFileListedTwiceByOneScreenCountsOnce) {
    for (int i = 0; i < 10; ++i) {
        // The sheet is listed twice per visit over ten visits, yet its count stays at 1. If the
        // duplicate added to the count, the single empty visit below could not bring it to zero.
        visit({kSheet, kImage, kSheet});
        EXPECT_EQ(LMTexture::getLoadCount(kSheet), 1);
    }
    visit({});
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
    EXPECT_FALSE(framesLoaded(kSheet));
}

TEST_F(LMTextureTest, LoadsWithoutReleaseAtExitStay) {
    // Passing false ties the load to no screen, so two screen switches leave the count at 1 and
    // only an explicit unload() ends it.
    LMTexture::load(kImage, false);
    visit({});
    visit({});
    EXPECT_EQ(LMTexture::getLoadCount(kImage), 1);
    LMTexture::unload(kImage, false);
    EXPECT_FALSE(LMTexture::isLoaded(kImage));
    EXPECT_FALSE(textureCached(kImage));
}

TEST_F(LMTextureTest, UnloadCountsDownOrForces) {
    LMTexture::load(kSheet, false);
    // The load made with false survives this release, so the next load adds to it: 1 + 1 = 2.
    LMTexture::releaseAtSceneExit();
    LMTexture::load(kSheet, true);
    EXPECT_EQ(LMTexture::getLoadCount(kSheet), 2);
    LMTexture::unload(kSheet, false);
    EXPECT_EQ(LMTexture::getLoadCount(kSheet), 1);
    LMTexture::load(kSheet, true);
    // Passing true drops the file whatever its load count is, where false takes off one load at a
    // time.
    LMTexture::unload(kSheet, true);
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
    EXPECT_FALSE(framesLoaded(kSheet));
    // Forcing out a name that was never loaded has to be harmless.
    LMTexture::unload("never/loaded.png", true);
    // A failed load answers false and leaves no entry behind, so there is nothing to unload
    // afterwards.
    EXPECT_FALSE(LMTexture::load("missing.png", true));
    EXPECT_FALSE(LMTexture::isLoaded("missing.png"));
}

TEST_F(LMTextureTest, SpritesLoadOnDemandAndKeepTheirOwnUse) {
    // The first retain loads the sheet itself. Both frames count towards their sheet, giving a use
    // count of 2 while the load count stays 0.
    ASSERT_TRUE(LMTexture::retainFrameSource("s/sheet.plist@a.png"));
    ASSERT_TRUE(LMTexture::retainFrameSource("s/sheet.plist@b.png"));
    EXPECT_EQ(LMTexture::getUseCount(kSheet), 2);
    EXPECT_EQ(LMTexture::getLoadCount(kSheet), 0);
    EXPECT_TRUE(framesLoaded(kSheet));
    // A load count of 0 does not make the sheet unused: the two sprites still hold it.
    LMTexture::unloadUnused();
    EXPECT_TRUE(framesLoaded(kSheet));
    // The use count goes from 2 to 1 here and the frames stay; the second release takes it to 0
    // and removes them at once, with no unloadUnused() needed.
    LMTexture::releaseFrameSource("s/sheet.plist@a.png");
    EXPECT_TRUE(framesLoaded(kSheet));
    LMTexture::releaseFrameSource("s/sheet.plist@b.png");
    EXPECT_FALSE(framesLoaded(kSheet));
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));
    EXPECT_FALSE(LMTexture::retainFrameSource("s/none.plist@x.png"));
}

TEST_F(LMTextureTest, AScreenUnloadDoesNotPullASheetFromAnotherScreensSprite) {
    visit({kSheet});
    // Screen B's sprite shows a frame of the sheet screen A loaded.
    LMTexture::retainFrameSource("s/sheet.plist@a.png");
    // Screen A's load ends here, which leaves the load count at 0 and the use count at 1. That one
    // use is enough to keep the frames, even against the forced unload that follows.
    visit({});
    EXPECT_TRUE(framesLoaded(kSheet));
    LMTexture::unload(kSheet, true);
    EXPECT_TRUE(framesLoaded(kSheet));
    LMTexture::releaseFrameSource("s/sheet.plist@a.png");
    EXPECT_FALSE(framesLoaded(kSheet));
}

// Two sheets whose frames lie in one texture, as the asset generator packs a balloon and its string.
TEST_F(LMTextureTest, SheetsSharingATextureKeepItWhileEitherIsLoaded) {
    // Builds a sheet with a single 8x8 frame at the given x and a fixed texture name. writeSheet()
    // cannot serve here, since it names the texture after the plist and would give each sheet its
    // own.
    auto plist = [](const std::string& frame, int x) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict><key>" +
               frame + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{8,8}}</string><key>rotated</key><false/></dict></dict><key>metadata</key><dict>"
               "<key>format</key><integer>2</integer><key>textureFileName</key><string>both.png</string></dict>"
               "</dict></plist>\n";
    };
    tree.write("res/s/left.plist", plist("l.png", 0));
    tree.write("res/s/right.plist", plist("r.png", 8));
    // 16x8 holds both frames side by side: "l.png" at x 0 and "r.png" at x 8.
    tree.writeImage("res/s/both.png", 16, 8);
    auto* frames = engine::SpriteFrameCache::getInstance();
    // Answers null when the frame is not registered, so a missing frame fails the comparison
    // instead of crashing.
    auto textureOf = [&](const char* id) {
        engine::SpriteFrame* frame = frames->getSpriteFrameByName(id);
        return frame ? frame->getTexture() : nullptr;
    };

    ASSERT_TRUE(LMTexture::load("s/left.plist", false));
    ASSERT_TRUE(LMTexture::load("s/right.plist", false));
    engine::Texture2D* shared = textureOf("s/left.plist@l.png");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(textureOf("s/right.plist@r.png"), shared);

    // Unloading one sheet leaves the texture cached for the other, so a reload finds the same texture again
    // instead of decoding a second copy that would split the batches.
    LMTexture::unload("s/left.plist", true);
    EXPECT_FALSE(framesLoaded("s/left.plist"));
    EXPECT_EQ(textureOf("s/right.plist@r.png"), shared);
    // A key that is not empty shows the texture is still in the cache, not merely kept alive by
    // the remaining frame.
    EXPECT_FALSE(engine::TextureCache::getInstance()->getKeyForTexture(shared).empty());
    ASSERT_TRUE(LMTexture::load("s/left.plist", false));
    EXPECT_EQ(textureOf("s/left.plist@l.png"), shared);

    // The last sheet to go takes the texture with it.
    LMTexture::unload("s/left.plist", true);
    LMTexture::unload("s/right.plist", true);
    EXPECT_FALSE(textureCached("s/both.png"));
}

TEST_F(LMTextureTest, FramesByIdAndImagePath) {
    EXPECT_EQ(LMTexture::getNameFromID("s/sheet.plist@a.png"), kSheet);
    EXPECT_EQ(LMTexture::getFrameNameFromID("s/sheet.plist@a.png"), "a.png");
    // An id without '@' is a plain image path and comes back whole.
    EXPECT_EQ(LMTexture::getNameFromID(kImage), kImage);

    // Unlike retainFrameSource(), getAnimFrame() does not load the sheet on demand, so the sheet
    // must be loaded beforehand.
    EXPECT_EQ(LMTexture::getAnimFrame("s/sheet.plist@a.png"), nullptr);
    LMTexture::load(kSheet, true);
    engine::SpriteFrame* frame = LMTexture::getAnimFrame("s/sheet.plist@b.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRectInPixels().size, engine::Size(20, 10));

    // A frame the loaded sheet lacks force-unloads the sheet.
    EXPECT_EQ(LMTexture::getAnimFrame("s/sheet.plist@zzz.png"), nullptr);
    EXPECT_FALSE(LMTexture::isLoaded(kSheet));

    EXPECT_EQ(LMTexture::getAnimFrame(kImage), nullptr);
    LMTexture::load(kImage, true);
    frame = LMTexture::getAnimFrame(kImage);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRectInPixels().size, engine::Size(16, 8));
    // The frame covering the whole image is made once and then reused, so the second call gives
    // the same pointer. It is registered under the image path, and unloading the image has to
    // remove it too.
    EXPECT_EQ(LMTexture::getAnimFrame(kImage), frame);
    LMTexture::unload(kImage, true);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kImage), nullptr);
}

TEST_F(LMTextureTest, ImagesFromAZipArchive) {
    const std::string png = tree.read(std::string("res/") + kImage);
    const std::string zip = tree.writeZip("dl/anim.zip", {{"frame1.png", png}, {"broken.png", "not a png"}});
    // The answer is the number of images registered, not of names asked for: "broken.png" does not
    // decode and "absent.png" is not in the archive, which leaves 1 of 3.
    EXPECT_EQ(LMTexture::loadFromZip(zip, {"frame1.png", "broken.png", "absent.png"}), 1);
    EXPECT_TRUE(LMTexture::isLoaded("frame1.png"));
    EXPECT_NE(LMTexture::getAnimFrame("frame1.png"), nullptr);
    LMTexture::unload("frame1.png", true);
    EXPECT_FALSE(textureCached("frame1.png"));

    // A second archive with a new image of the same name replaces what the first one registered.
    EXPECT_EQ(LMTexture::loadFromZip(zip, {"frame1.png"}), 1);
    ASSERT_NE(LMTexture::getAnimFrame("frame1.png"), nullptr);
    tree.writeImage("dl/new.png", 6, 5);
    const std::string update = tree.writeZip("dl/update.zip", {{"frame1.png", tree.read("dl/new.png")}});
    // The image is still loaded from the first archive. Its frame changes from 16x8 to 6x5, while
    // the load count stays at 1 because a replacement is not a further load.
    EXPECT_EQ(LMTexture::loadFromZip(update, {"frame1.png"}), 1);
    engine::SpriteFrame* updated = LMTexture::getAnimFrame("frame1.png");
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->getRectInPixels().size, engine::Size(6, 5));
    EXPECT_EQ(LMTexture::getLoadCount("frame1.png"), 1);
    LMTexture::unload("frame1.png", true);

    EXPECT_TRUE(LMTexture::isImageVaild(tree.path(std::string("res/") + kImage)));
    // Half of the bytes are gone, so the file begins like a PNG but ends early. It has to be
    // refused just like the missing file below.
    tree.write("dl/cut.png", png.substr(0, png.size() / 2));
    EXPECT_FALSE(LMTexture::isImageVaild(tree.path("dl/cut.png")));
    EXPECT_FALSE(LMTexture::isImageVaild(tree.path("dl/none.png")));
}

TEST_F(LMTextureTest, ZipArchiveOfPngJpegAndTiff) {
    std::vector<unsigned char> rgba(12 * 7 * 4, 200);
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(rgba.data(), 12, 7, false));
    ASSERT_TRUE(source.saveToFile(tree.path("logo.jpg")));
    engine_test::TiffPicture tiff;
    // Each picture has its own size, 16x8, 12x7 and 5x9, so a frame taken from the wrong entry
    // shows up in the size check.
    tiff.width = 5;
    tiff.height = 9;
    tiff.samples.assign(5 * 9 * 3, 90);
    const std::string zip = tree.writeZip("dl/start.zip", {{"a/one.png", tree.read(std::string("res/") + kImage)},
                                                           {"a/two.jpg", tree.read("logo.jpg")},
                                                           {"a/three.tif", engine_test::encodeTiff(tiff)}});

    // The folder inside the archive is part of the name, so each image is registered as "a/..."
    // and is looked up that way below.
    EXPECT_EQ(LMTexture::loadFromZip(zip, {"a/one.png", "a/two.jpg", "a/three.tif"}), 3);
    const struct {
        const char* name;
        engine::Size size;
    } expected[] = {{"a/one.png", {16, 8}}, {"a/two.jpg", {12, 7}}, {"a/three.tif", {5, 9}}};
    for (const auto& image : expected) {
        SCOPED_TRACE(image.name);
        EXPECT_TRUE(LMTexture::isLoaded(image.name));
        engine::SpriteFrame* frame = LMTexture::getAnimFrame(image.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRectInPixels().size, image.size);
    }
}

} // namespace
