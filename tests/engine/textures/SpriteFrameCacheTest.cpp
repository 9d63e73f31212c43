/*
 * Drives the sprite frame cache with sheets written to a temporary directory, then with generated
 * sample sheets where they exist. A small builder turns frame descriptions into plist text, the
 * fixture writes it beside PNG files, and the tests load it by a path relative to the search path.
 * Frames are then looked up either as "sheet@frame" or by bare frame name. The file, frame and
 * texture caches are process-wide singletons, so a test has to hand them back empty or it would
 * leak into the next. The plist parser is also tested directly, without any cache.
 */
#include "engine/textures/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistValue.h"
#include "engine/support/TempDir.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Rect;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

// One frame for the generated sheet. The rectangle stays raw plist text rather than a Rect, so
// that tests can also pass malformed input such as "{{0,0},{16}}".
struct FrameSpec {
    const char* name;
    const char* rect;
    bool rotated;
};

// Builds a complete sheet in the layout with string rectangles. Offset {1,-2} and source size
// {40,50} are the same for all frames, and the tests below compare against these numbers. Names
// and texture go in without XML escaping, so callers must avoid characters such as "&" and "<".
std::string sheetPlist(const std::vector<FrameSpec>& frames, const std::string& texture, int format = 2) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& f : frames) {
        text += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>" + f.rect +
                "</string><key>offset</key><string>{1,-2}</string><key>rotated</key>" +
                (f.rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>{40,50}</string></dict>";
    }
    text += "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
            "</integer><key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>\n";
    return text;
}

// The cache pointers refer to shared singletons, while the directory belongs to one test. It is a
// member, so it outlives TearDown and the files exist until the caches have been emptied.
struct SpriteFrameCacheTest : ::testing::Test {
    void SetUp() override {
        files->setResourceRoot(dir.path());
        // With this search path, a file written as "res/s1/sheet.plist" is loaded as
        // "s1/sheet.plist", and that shorter path is also the prefix of its frame ids.
        files->setSearchPaths({"res/"});
        dir.writePng("res/s1/sheet.png", 64, 32, 0xff0000ff);
        // Both sheets name their texture "sheet.png", so it must be found next to its own plist;
        // resolving by the bare file name would give both sheets one texture.
        dir.writePng("res/s2/sheet.png", 64, 32, 0x00ff00ff);
        dir.write("res/s1/sheet.plist", sheetPlist({{"a.png", "{{0,0},{16,8}}", false},
                                                    {"b.png", "{{16,0},{10,20}}", true},
                                                    {"c.png", "{{40, 4}, {24, 28}}", false}},
                                                   "sheet.png"));
        dir.write("res/s2/sheet.plist", sheetPlist({{"a.png", "{{8,8},{4,4}}", false}}, "sheet.png"));
    }
    void TearDown() override {
        // Frames go before textures because a frame holds a reference to its texture. The pool is
        // drained afterwards to let go of autoreleased objects, and the file settings are reset
        // last.
        frames->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AutoreleasePool::getInstance()->drain();
        files->reset();
    }
    engine_test::TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, FramesCarryTheirRectanglesAndRotation) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    const struct {
        const char* id;
        Rect rect;
        bool rotated;
        // Expected region in the texture. A rotated frame keeps its upright size in the rectangle
        // but occupies swapped sides: b.png is 10x20 and covers 20x10 pixels from (16,0).
        Rect area;
    } cases[] = {
        {"s1/sheet.plist@a.png", Rect(0, 0, 16, 8), false, Rect(0, 0, 16, 8)},
        {"s1/sheet.plist@b.png", Rect(16, 0, 10, 20), true, Rect(16, 0, 20, 10)},
        {"s1/sheet.plist@c.png", Rect(40, 4, 24, 28), false, Rect(40, 4, 24, 28)},
        {"c.png", Rect(40, 4, 24, 28), false, Rect(40, 4, 24, 28)},
    };
    for (const auto& c : cases) {
        SpriteFrame* frame = frames->getSpriteFrameByName(c.id);
        ASSERT_NE(frame, nullptr) << c.id;
        EXPECT_EQ(frame->getRectInPixels(), c.rect) << c.id;
        // Points equal pixels here only because the content scale factor is 1.
        EXPECT_EQ(frame->getRect(), c.rect) << c.id;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.id;
        EXPECT_EQ(frame->getTextureArea(), c.area) << c.id;
        EXPECT_EQ(frame->getOffset(), engine::Point(1, -2)) << c.id;
        EXPECT_EQ(frame->getOriginalSize(), engine::Size(40, 50)) << c.id;
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64) << c.id;
    }
    // Unknown names give null in both the qualified and the bare form.
    EXPECT_EQ(frames->getSpriteFrameByName("s1/sheet.plist@zzz.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("zzz.png"), nullptr);
    EXPECT_EQ(frames->getFrameNames("s1/sheet.plist"), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
}

TEST_F(SpriteFrameCacheTest, PointsAreScaledByTheContentScaleFactor) {
    engine::setContentScaleFactor(2.0f);
    bool loaded = frames->addSpriteFramesWithFile("s1/sheet.plist");
    // Restored before the assertion, because a failing ASSERT returns at once and would leave the
    // factor at 2 for later tests. The expectations below still hold after the reset, so a frame
    // keeps the point sizes worked out at load time: {{40,4},{24,28}} becomes (20,2,12,14).
    engine::setContentScaleFactor(1.0f);
    ASSERT_TRUE(loaded);
    SpriteFrame* frame = frames->getSpriteFrameByName("c.png");
    EXPECT_EQ(frame->getRect(), Rect(20, 2, 12, 14));
    EXPECT_EQ(frame->getRectInPixels(), Rect(40, 4, 24, 28));
    EXPECT_EQ(frame->getOriginalSize(), engine::Size(20, 25));
}

TEST_F(SpriteFrameCacheTest, TwoSheetsWithTheSameFrameNamesStayApart) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s2/sheet.plist"));
    SpriteFrame* a1 = frames->getSpriteFrameByName("s1/sheet.plist@a.png");
    SpriteFrame* a2 = frames->getSpriteFrameByName("s2/sheet.plist@a.png");
    // Stops before the pointers are dereferenced below.
    ASSERT_TRUE(a1 && a2);
    EXPECT_NE(a1->getTexture(), a2->getTexture());
    EXPECT_EQ(a2->getRect(), Rect(8, 8, 4, 4));
    // The bare name belongs to the sheet loaded last, and falls back when that sheet goes.
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), a2);
    frames->removeSpriteFramesFromFile("s2/sheet.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("s2/sheet.plist@a.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), a1);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("s2/sheet.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("s1/sheet.plist"));
}

TEST_F(SpriteFrameCacheTest, RemovingOneFrameDropsAllItsNames) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s2/sheet.plist"));
    frames->removeSpriteFrameByName("s2/sheet.plist@a.png");
    EXPECT_EQ(frames->getSpriteFrameByName("s2/sheet.plist@a.png"), nullptr);
    // Removing the newer sheet's frame hands the bare name back to the older sheet, as unloading
    // the whole sheet does.
    EXPECT_EQ(frames->getSpriteFrameByName("a.png"), frames->getSpriteFrameByName("s1/sheet.plist@a.png"));
    // Removal by bare name must reach the qualified entry too, otherwise the frame would stay
    // reachable through its other name.
    frames->removeSpriteFrameByName("b.png");
    EXPECT_EQ(frames->getSpriteFrameByName("s1/sheet.plist@b.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("b.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("c.png"), nullptr);
    frames->removeSpriteFramesFromFile("s1/sheet.plist");
    // The second sheet was never unloaded as a whole, but its single frame was removed above, so
    // nothing is left.
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, SheetThatLostFramesLoadsAgainInFull) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    SpriteFrame* kept = frames->getSpriteFrameByName("s1/sheet.plist@c.png");
    // This extra reference marks the frame as in use; the other two are held by the cache alone
    // and are dropped by the next call.
    kept->retain();
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("s1/sheet.plist@a.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("s1/sheet.plist@c.png"), kept) << "a frame in use stays";
    // A sheet counts as loaded only while it has all its frames. If it still reported loaded with
    // just c.png left, the next load could return early and a.png and b.png would stay missing.
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("s1/sheet.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("s1/sheet.plist"));
    for (const char* id : {"s1/sheet.plist@a.png", "s1/sheet.plist@b.png", "a.png", "b.png", "c.png"})
        EXPECT_NE(frames->getSpriteFrameByName(id), nullptr) << id;
    kept->release();

    // Second way to lose a frame: explicit removal by name instead of the sweep for unused ones.
    // The sheet must again be reloadable in full.
    frames->removeSpriteFrameByName("b.png");
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    EXPECT_NE(frames->getSpriteFrameByName("s1/sheet.plist@b.png"), nullptr);
    frames->removeSpriteFramesFromFile("s1/sheet.plist");
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u) << "one record of the sheet, though it was loaded three times";
}

TEST_F(SpriteFrameCacheTest, FramesKeepTheirTextureAfterTheCachesDropThem) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/sheet.plist"));
    SpriteFrame* frame = frames->getSpriteFrameByName("a.png");
    // Keeps the frame alive once the cache gives up its own reference.
    frame->retain();
    frames->removeSpriteFramesFromFile("s1/sheet.plist");
    engine::TextureCache::getInstance()->removeAllTextures();
    ASSERT_NE(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
    // A count of one means the frame is the sole owner: both caches have let go, and the texture
    // lives exactly as long as the frame.
    EXPECT_EQ(frame->getTexture()->getReferenceCount(), 1u);
    frame->release();
}

// Loading is all or nothing: a refused sheet leaves no frames and no loaded mark, and the log
// names the file. The same path is rewritten for each case, so a failure must not be remembered
// either.
TEST_F(SpriteFrameCacheTest, BadSheetsLogAndLoadNothing) {
    std::string good = sheetPlist({{"a.png", "{{0,0},{16,8}}", false}}, "sheet.png");
    const struct {
        const char* label;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not xml", "\x89PNG garbage"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames not a dict", "<plist><dict><key>frames</key><array/></dict></plist>"},
        {"key without value", "<plist><dict><key>frames</key></dict></plist>"},
        {"bad rectangle", sheetPlist({{"a.png", "{{0,0},{16}}", false}}, "sheet.png")},
        {"words in rectangle", sheetPlist({{"a.png", "{{0,0},{w,h}}", false}}, "sheet.png")},
        {"negative size", sheetPlist({{"a.png", "{{0,0},{-16,8}}", false}}, "sheet.png")},
        {"outside the texture", sheetPlist({{"a.png", "{{60,0},{16,8}}", false}}, "sheet.png")},
        {"rotated outside", sheetPlist({{"a.png", "{{0,0},{40,16}}", true}}, "sheet.png")},
        {"missing texture", sheetPlist({{"a.png", "{{0,0},{16,8}}", false}}, "none.png")},
        {"unknown format", sheetPlist({{"a.png", "{{0,0},{16,8}}", false}}, "sheet.png", 9)},
        {"one bad frame of two",
         sheetPlist({{"a.png", "{{0,0},{16,8}}", false}, {"b.png", "{{0,0},{1e40,8}}", false}}, "sheet.png")},
    };
    for (const auto& c : cases) {
        dir.write("res/s1/bad.plist", c.content);
        // A fresh capture per case, so that a message from an earlier case cannot satisfy the
        // check.
        engine::LogCapture capture;
        EXPECT_FALSE(frames->addSpriteFramesWithFile("s1/bad.plist")) << c.label;
        EXPECT_TRUE(capture.mentions("[s1/bad.plist]")) << c.label;
        EXPECT_EQ(frames->getSpriteFrameCount(), 0u) << c.label;
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("s1/bad.plist")) << c.label;
    }
    engine::LogCapture capture;
    EXPECT_FALSE(frames->addSpriteFramesWithFile("s1/missing.plist"));
    EXPECT_TRUE(capture.mentions("s1/missing.plist"));
}

TEST_F(SpriteFrameCacheTest, OtherSheetFormatsAndTheDefaultTextureName) {
    // Has no metadata, hence neither format nor texture name: the texture defaults to the plist's
    // own name with a png extension. The rectangle comes from four separate numbers, and integer
    // and real values may be mixed.
    dir.write("res/s1/old.plist",
              "<plist><dict><key>frames</key><dict><key>f</key><dict><key>x</key><integer>2</integer>"
              "<key>y</key><real>3</real><key>width</key><integer>4</integer><key>height</key><integer>5</integer>"
              "</dict></dict></dict></plist>");
    dir.writePng("res/s1/old.png", 8, 8);
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/old.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("s1/old.plist@f")->getRect(), Rect(2, 3, 4, 5));

    // Format 3 uses other key names and can list aliases. The rotated 2x3 rectangle covers 3x2
    // pixels from (1,1), well inside the 8x8 texture made above.
    dir.write("res/s1/new.plist",
              "<plist><dict><key>frames</key><dict><key>g</key><dict><key>textureRect</key>"
              "<string>{{1,1},{2,3}}</string><key>textureRotated</key><true/><key>aliases</key><array>"
              "<string>g2</string></array></dict></dict><key>metadata</key><dict><key>format</key>"
              "<integer>3</integer><key>textureFileName</key><string>old.png</string></dict></dict></plist>");
    ASSERT_TRUE(frames->addSpriteFramesWithFile("s1/new.plist"));
    EXPECT_TRUE(frames->getSpriteFrameByName("g")->isRotated());
    // Pointer equality: an alias is another name for the same frame, not a copy.
    EXPECT_EQ(frames->getSpriteFrameByName("s1/new.plist@g2"), frames->getSpriteFrameByName("g"));
}

TEST(PlistValue, ParsesEveryValueKind) {
    const char* text = "<plist><dict><key>s</key><string> a b </string><key>i</key><integer>-7</integer>"
                       "<key>r</key><real>2.5</real><key>t</key><true/><key>f</key><false/>"
                       "<key>a</key><array><integer>1</integer><dict/></array></dict></plist>";
    engine::PlistValue value;
    ASSERT_TRUE(engine::PlistValue::parse(text, std::strlen(text), value));
    // Blanks around string content are kept, not trimmed.
    EXPECT_EQ(value.getString("s"), " a b ");
    EXPECT_EQ(value.getInt("i"), -7);
    EXPECT_DOUBLE_EQ(value.getDouble("r"), 2.5);
    EXPECT_TRUE(value.getBool("t"));
    // The fallback is true, so a false result proves that the stored value was read.
    EXPECT_FALSE(value.getBool("f", true));
    ASSERT_NE(value.find("a"), nullptr);
    EXPECT_EQ(value.find("a")->items().size(), 2u);
    EXPECT_EQ(value.getInt("missing", 3), 3);

    // All 90 arrays are closed again, so the text is well formed and only its nesting depth can
    // make the parser refuse it. Such a limit keeps deeply nested input from exhausting the stack
    // of a recursive parser.
    std::string deep = "<plist>";
    for (int i = 0; i < 90; ++i)
        deep += "<array>";
    for (int i = 0; i < 90; ++i)
        deep += "</array>";
    deep += "</plist>";
    std::string error;
    EXPECT_FALSE(engine::PlistValue::parse(deep.data(), deep.size(), value, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace

namespace {

// Every sheet the sample asset generator made loads, and each frame lies inside its texture.
TEST(SpriteFrameCacheAssets, GeneratedSheetsLoad) {
    // This test runs without the fixture, so it sets the resource root itself and does its own
    // cleanup at the end.
    std::string root = std::string(LM_ASSETS_DIR) + "/";
    std::vector<std::string> sheets;
    for (const char* sheet : {"DeIncreaseScene/balloon.plist", "DeIncreaseScene/grow.plist"})
        if (!engine_test::readFile(root + "resource-android/" + sheet).empty()) sheets.push_back(sheet);
    // Sheets that are absent are left out, and with none at all the test is skipped rather than
    // failed. This happens before any singleton is changed, so there is nothing to restore.
    if (sheets.empty()) GTEST_SKIP() << "sample assets not generated";
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(root);
    files->setSearchPaths({"resource-android/"});
    auto* frames = SpriteFrameCache::getInstance();
    for (const auto& sheet : sheets) {
        engine::LogCapture capture;
        ASSERT_TRUE(frames->addSpriteFramesWithFile(sheet)) << sheet;
        // Stricter than a successful load: a sheet that loads but logs anything also fails.
        EXPECT_TRUE(capture.lines().empty()) << sheet;
        auto names = frames->getFrameNames(sheet);
        EXPECT_FALSE(names.empty()) << sheet;
        for (const auto& name : names) {
            // The listed names carry no sheet prefix, so the id is composed here. That way the
            // lookup cannot land on a frame of the same name in the other sheet.
            SpriteFrame* frame = frames->getSpriteFrameByName(SpriteFrameCache::frameId(sheet, name));
            ASSERT_NE(frame, nullptr) << name;
            // The texture area already has its sides swapped for rotated frames, so its far edges
            // can be compared directly with the texture size; touching the edge is allowed.
            Rect area = frame->getTextureArea();
            EXPECT_LE(area.getMaxX(), frame->getTexture()->getPixelsWide()) << name;
            EXPECT_LE(area.getMaxY(), frame->getTexture()->getPixelsHigh()) << name;
        }
    }
    frames->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    files->reset();
}

} // namespace
