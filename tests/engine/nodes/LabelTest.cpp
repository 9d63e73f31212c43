/*
 * Checks the two label kinds, one rendering text with a font and one copying cells from a
 * character image, by their size, their pixels and the number of times they render. The fixture
 * shares the global pool, texture cache and file settings with other tests and clears them after
 * each test. Render counts are compared with a starting value, so only the change matters.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct LabelTest : ::testing::Test {
    // The pool is drained first, so that autoreleased labels let go of their textures before the
    // cache is emptied.
    void TearDown() override {
        AutoreleasePool::getInstance()->drain();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->reset();
    }
};

TEST_F(LabelTest, TextLabelSizesMatchTheRenderedText) {
    TextDefinition probe;
    probe.fontName = TextRenderer::kFallbackFont;
    probe.fontSize = 24;
    // Expected sizes are built from a measurement with the same font and size, so the test holds
    // whatever the metrics of the installed font are.
    Size oneLine = TextRenderer::getInstance()->measure("Hello", probe);
    const struct {
        const char* label;
        const char* text;
        Size dimensions;
        Size expected;
    } cases[] = {
        {"fits the text", "Hello", Size(), oneLine},
        {"two lines", "Hello\nHello", Size(), Size(oneLine.width, 2 * oneLine.height)},
        {"box", "Hello", Size(300, 50), Size(300, 50)},
        {"empty", "", Size(), Size()},
        {"empty box keeps its size", "", Size(40, 20), Size(40, 20)},
    };
    for (const auto& c : cases) {
        LabelTTF* label = LabelTTF::create(c.text, TextRenderer::kFallbackFont, 24, c.dimensions);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->getContentSize(), c.expected) << c.label;
    }

    // At scale 2 a label of size 12 is rendered with 24 pixels, so its texture is as wide as the
    // text measured at size 24 above.
    setContentScaleFactor(2.0f);
    LabelTTF* hd = LabelTTF::create("Hello", TextRenderer::kFallbackFont, 12);
    // The scale is global. It goes back before the ASSERT, which would leave the test early and
    // pass the scale on to later tests.
    setContentScaleFactor(1.0f);
    ASSERT_NE(hd->getTexture(), nullptr);
    EXPECT_EQ(hd->getTexture()->getPixelsWide(), static_cast<int>(oneLine.width));
}

TEST_F(LabelTest, TextLabelRendersOnlyOnChange) {
    LabelTTF* label = LabelTTF::create("7", "Marker Felt", 20);
    unsigned renders = label->getRenderCount();
    // Setting the value a label already has must not cost another render.
    label->setString("7");
    label->setFontSize(20);
    EXPECT_EQ(label->getRenderCount(), renders);
    float narrow = label->getContentSize().width;
    label->setString("777");
    EXPECT_EQ(label->getRenderCount(), renders + 1);
    EXPECT_GT(label->getContentSize().width, narrow);
    label->setColor(Color3B(0, 0, 0));
    EXPECT_EQ(label->getRenderCount(), renders + 1) << "colour tints, it does not render";
    EXPECT_EQ(label->getVertexColor(), Color4B(0, 0, 0, 255));
}

TEST_F(LabelTest, AtlasLabelCopiesCellsOfTheCharacterMap) {
    engine_test::TempDir dir;
    FileUtils::getInstance()->setResourceRoot(dir.path());
    // A 3 x 2 map of 4 x 5 cells; cell i is filled with the grey value 40 * (i + 1).
    std::vector<unsigned char> pixels(12 * 10 * 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // Cells count row by row from the top left: x = 9, y = 7 gives 1 * 3 + 2 = 5, with
            // grey 240.
            int cell = (y / 5) * 3 + x / 4;
            unsigned char* p = &pixels[(y * 12 + x) * 4];
            p[0] = p[1] = p[2] = static_cast<unsigned char>(40 * (cell + 1));
            p[3] = 255;
        }
    Image map;
    ASSERT_TRUE(map.initWithRawData(pixels.data(), 12, 10, true));
    ASSERT_TRUE(map.saveToFile(dir.path() + "digits.png"));

    // '0' is the character of cell 0, so "0250" takes cells 0, 2, 5 and 0, with greys 40, 120, 240
    // and 40. Four cells of 4 x 5 give a size of 16 x 5.
    LabelAtlas* label = LabelAtlas::create("0250", "digits.png", 4, 5, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(16, 5));
    const std::vector<unsigned char>& shown = label->getTexture()->getPixels();
    const struct {
        int position;
        unsigned char grey;
    } cells[] = {{0, 40}, {1, 120}, {2, 240}, {3, 40}};
    // Samples column 1, row 2 of each shown cell. Position 2 reads pixel 2 * 16 + 2 * 4 + 1 = 41,
    // which starts at byte 164.
    for (const auto& c : cells)
        EXPECT_EQ(shown[(2 * 16 + c.position * 4 + 1) * 4], c.grey) << c.position;

    unsigned renders = label->getRenderCount();
    label->setString("0250");
    EXPECT_EQ(label->getRenderCount(), renders);
    // '9' would be cell 9, but the map has only cells 0 to 5. The label still reserves the width
    // of one cell, and byte 3, the alpha of its first pixel, stays 0.
    label->setString("9");
    EXPECT_EQ(label->getContentSize(), Size(4, 5));
    EXPECT_EQ(label->getTexture()->getPixels()[3], 0) << "a character outside the map stays blank";

    LogCapture capture;
    EXPECT_EQ(LabelAtlas::create("1", "missing.png", 4, 5, '0'), nullptr);
    // A cell 40 pixels wide is larger than the whole 12 pixel map.
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 40, 5, '0'), nullptr);
    EXPECT_TRUE(capture.mentions("missing.png"));
    EXPECT_TRUE(capture.mentions("do not fit"));
}

} // namespace
