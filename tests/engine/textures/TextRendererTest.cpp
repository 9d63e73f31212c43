/*
 * Checks text measuring and rendering through the shared TextRenderer: sizes against lines and
 * boxes, ink position against alignment, fallback for unusable fonts, and UTF-8 decoding into code
 * points. font() builds the definitions handed to measure() and render(), and firstInkColumn()
 * reads a rendered image back. The renderer and FileUtils are singletons, so the font test purges
 * one and resets the other before it ends.
 */
#include "engine/textures/TextRenderer.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"
#include "engine/textures/Image.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::TextAlignment;
using engine::TextDefinition;
using engine::TextRenderer;

// With dimensions left out, the tests expect the text's natural size; Size(300, 0) fixes the width
// alone and lets the height follow the lines.
TextDefinition font(float size, Size dimensions = Size(), TextAlignment alignment = TextAlignment::Left) {
    TextDefinition definition;
    definition.fontName = TextRenderer::kFallbackFont;
    definition.fontSize = size;
    definition.dimensions = dimensions;
    definition.alignment = alignment;
    return definition;
}

// Leftmost column holding ink, or -1.
int firstInkColumn(const engine::Image& image) {
    // Columns form the outer loop, so the first hit is the leftmost one. The index picks the alpha
    // byte of a four-byte pixel; the threshold of 64 ignores faint edge pixels.
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getData()[(static_cast<size_t>(y) * image.getWidth() + x) * 4 + 3] > 64) return x;
    return -1;
}

TEST(TextRenderer, SizesFollowTextLinesAndDimensions) {
    auto* renderer = TextRenderer::getInstance();
    // Expected sizes come from one measured line and one measured word, so the table doesn't
    // depend on the font's exact metrics.
    float lineHeight = renderer->measure("A", font(20)).height;
    ASSERT_GT(lineHeight, 15.0f);
    float oneWord = renderer->measure("Balloon", font(20)).width;
    ASSERT_GT(oneWord, 0.0f);
    // A box of oneWord + 5 has room for one word but not two, so three words wrap into three
    // lines.
    const struct {
        const char* label;
        std::string text;
        TextDefinition definition;
        float width; // < 0: compare with a rule below
        float height;
    } cases[] = {
        {"two lines", "Balloon\nBa", font(20), oneWord, 2 * lineHeight},
        {"fixed box", "Balloon", font(20, Size(200, 100)), 200, 100},
        {"fixed width only", "Balloon", font(20, Size(300, 0)), 300, lineHeight},
        {"wrapped words", "Balloon Balloon Balloon", font(20, Size(oneWord + 5, 0)), oneWord + 5, 3 * lineHeight},
        {"double size", "Balloon", font(40), -1, -1},
        {"empty fits nothing", "", font(20), 0, 0},
        {"empty in a box", "", font(20, Size(10, 12)), 10, 12},
    };
    for (const auto& c : cases) {
        Size size = renderer->measure(c.text, c.definition);
        // A negative width marks the 40-point row, compared with twice the 20-point size; the
        // tolerance of 4 leaves room for rounding.
        if (c.width >= 0) {
            EXPECT_FLOAT_EQ(size.width, c.width) << c.label;
            EXPECT_FLOAT_EQ(size.height, c.height) << c.label;
        } else {
            EXPECT_NEAR(size.width, 2 * oneWord, 4) << c.label;
            EXPECT_NEAR(size.height, 2 * lineHeight, 4) << c.label;
        }
        engine::Image image;
        bool rendered = renderer->render(c.text, c.definition, image);
        // Rendering succeeds exactly when both measured sides are positive: empty text alone
        // measures 0 x 0 and gives false, while empty text in a 10 x 12 box still gives an image.
        EXPECT_EQ(rendered, size.width > 0 && size.height > 0) << c.label;
        if (rendered) {
            EXPECT_EQ(image.getWidth(), static_cast<int>(size.width)) << c.label;
            EXPECT_EQ(image.getHeight(), static_cast<int>(size.height)) << c.label;
        }
    }
}

TEST(TextRenderer, AlignmentMovesTheInk) {
    auto* renderer = TextRenderer::getInstance();
    int columns[3];
    TextAlignment alignments[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    for (int i = 0; i < 3; ++i) {
        engine::Image image;
        ASSERT_TRUE(renderer->render("ab", font(20, Size(200, 40), alignments[i]), image));
        columns[i] = firstInkColumn(image);
        const unsigned char* p = image.getData();
        // White premultiplied by alpha has colour equal to alpha, so the first byte of each pixel
        // must match its fourth.
        for (size_t k = 0; k < image.getDataLen(); k += 4)
            ASSERT_EQ(p[k], p[k + 3]) << "white, premultiplied";
    }
    // A blank image would give -1 and fail here.
    EXPECT_GE(columns[0], 0);
    EXPECT_LT(columns[0], 10);
    EXPECT_GT(columns[1], columns[0] + 50);
    EXPECT_GT(columns[2], columns[1] + 50);
}

TEST(TextRenderer, MissingOrBrokenFontsFallBackWithALogLine) {
    engine_test::TempDir dir;
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    dir.write("fonts/broken.ttf", "not a font at all");
    dir.write("fonts/empty.ttf", "");
    // The first 400 bytes of a real font make a file that starts correctly but lacks the rest.
    std::string real = engine_test::readFile(TextRenderer::kFallbackFont);
    dir.write("fonts/cut.ttf", real.substr(0, 400));
    auto* renderer = TextRenderer::getInstance();
    // Keeps anything the shared renderer holds from earlier tests out of the lookups below.
    renderer->purge();
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {
        {"Marker Felt", "FONT: [Marker Felt] not available"},
        {"fonts/missing.ttf", "FONT: [fonts/missing.ttf] not available"},
        {"fonts/broken.ttf", "FONT: [fonts/broken.ttf] is no usable font"},
        {"fonts/empty.ttf", "FONT: [fonts/empty.ttf] missing or empty"},
        {"fonts/cut.ttf", "FONT: [fonts/cut.ttf] is no usable font"},
    };
    for (const auto& c : cases) {
        // One capture per row, so each message is looked for in that row's own log.
        engine::LogCapture capture;
        EXPECT_EQ(renderer->resolveFont(c.name), TextRenderer::kFallbackFont) << c.name;
        EXPECT_TRUE(capture.mentions(c.logged)) << c.name;
        TextDefinition definition = font(16);
        definition.fontName = c.name;
        engine::Image image;
        EXPECT_TRUE(renderer->render("x", definition, image)) << c.name;
    }
    engine::LogCapture capture;
    engine::Image image;
    // A zero size is refused outright, unlike an unusable font name, which still renders with the
    // fallback.
    EXPECT_FALSE(renderer->render("x", font(0), image));
    EXPECT_TRUE(capture.mentions("bad font size"));
    renderer->purge();
    files->reset();
}

TEST(TextRenderer, Utf8DecodingReplacesBrokenBytes) {
    // Two bytes: (0x03 << 6) | 0x29 = 0xe9.
    EXPECT_EQ(engine::decodeUtf8("a\xc3\xa9"), (std::vector<unsigned>{'a', 0xe9}));
    // Three bytes: (0x06 << 12) | (0x17 << 6) | 0x25 = 0x65e5.
    EXPECT_EQ(engine::decodeUtf8("\xe6\x97\xa5"), (std::vector<unsigned>{0x65e5}));
    EXPECT_EQ(engine::decodeUtf8("\xc3"), (std::vector<unsigned>{0xfffd}));
    // The literal is split because a hex escape swallows every hex digit after it, and 'a' is one.
    // Decoding goes on after the bad byte.
    EXPECT_EQ(engine::decodeUtf8("\xff"
                                 "a"),
              (std::vector<unsigned>{0xfffd, 'a'}));
}

} // namespace
