#include "engine/textures/Image.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::Image;
using engine_test::readFile;
using engine_test::TempDir;

const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// A PNG made of the signature, an IHDR claiming the given size and an IEND, without pixel data.
std::string pngHeaderOnly(unsigned width, unsigned height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [](unsigned v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    png += be32(13) + "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
    png += be32(0) + "IEND" + be32(0);
    return png;
}

TEST(Image, ValidityRejectsTruncatedAndForeignData) {
    TempDir dir;
    std::string png = readFile(dir.writePng("a.png", 40, 30, 0x336699ff));
    std::string jpeg = readFile(dir.writePng("a.jpg", 40, 30, 0x336699ff));
    ASSERT_GT(png.size(), 40u);
    ASSERT_GT(jpeg.size(), 40u);
    const struct {
        const char* label;
        std::string data;
        bool valid;
    } cases[] = {
        {"complete PNG", png, true},
        {"complete JPEG", jpeg, true},
        {"PNG cut in half", png.substr(0, png.size() / 2), false},
        {"PNG without its last byte", png.substr(0, png.size() - 1), false},
        {"PNG signature only", png.substr(0, 8), false},
        {"JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), false},
        {"JPEG without end marker", jpeg.substr(0, jpeg.size() - 2), false},
        {"empty", "", false},
        {"text", "<plist></plist>", false},
        {"PNG claiming 9000 pixels wide", pngHeaderOnly(9000, 10), false},
        {"PNG claiming 5000 x 5000", pngHeaderOnly(5000, 5000), false},
        {"PNG header without pixels", pngHeaderOnly(4, 4), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Image::isValidImageData(bytes(c.data), c.data.size()), c.valid) << c.label;
        engine::LogCapture capture;
        Image image;
        EXPECT_EQ(image.initWithImageData(bytes(c.data), c.data.size(), c.label), c.valid) << c.label;
        EXPECT_EQ(capture.mentions(std::string("IMAGE: [") + c.label + "]"), !c.valid) << c.label;
        if (!c.valid) {
            EXPECT_EQ(image.getDataLen(), 0u) << c.label;
        }
    }
    EXPECT_TRUE(Image::isValidImageFile(dir.path() + "a.png"));
    EXPECT_FALSE(Image::isValidImageFile(dir.path() + "missing.png"));
    dir.write("cut.png", png.substr(0, png.size() - 5));
    EXPECT_FALSE(Image::isValidImageFile(dir.path() + "cut.png"));
}

TEST(Image, DecodesToPremultipliedRgbaAndSavesStraightAlpha) {
    TempDir dir;
    std::string path = dir.writePng("half.png", 3, 2, 0xff804080);
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    ASSERT_EQ(image.getDataLen(), 3u * 2u * 4u);
    EXPECT_TRUE(image.hasPremultipliedAlpha());
    const unsigned char* p = image.getData();
    EXPECT_EQ(p[0], 128); // 255 * 128 / 255
    EXPECT_EQ(p[1], 64);
    EXPECT_EQ(p[2], 32);
    EXPECT_EQ(p[3], 128);

    // Saving un-premultiplies, so a reload gives the same pixels again.
    ASSERT_TRUE(image.saveToFile(dir.path() + "copy.png"));
    Image copy;
    ASSERT_TRUE(copy.initWithImageFile(dir.path() + "copy.png"));
    EXPECT_EQ(copy.pixels(), image.pixels());

    ASSERT_TRUE(image.saveToFile(dir.path() + "copy.jpeg", false));
    std::string jpeg = readFile(dir.path() + "copy.jpeg");
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xd8);
}

TEST(Image, FilesComeThroughTheLookup) {
    TempDir dir;
    dir.writePng("res/Lang/en/pic.png", 2, 2);
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    files->setSearchPaths({"res/"});
    files->setSearchResolutionsOrder({"Lang/en/"});
    Image image;
    EXPECT_TRUE(image.initWithImageFile("pic.png"));
    EXPECT_TRUE(Image::isValidImageFile("pic.png"));
    engine::LogCapture capture;
    Image missing;
    EXPECT_FALSE(missing.initWithImageFile("nope.png"));
    EXPECT_TRUE(capture.mentions("nope.png"));
    files->reset();
}

} // namespace
