/*
 * Checks that Image decodes PNG, JPEG and TIFF data to the expected premultiplied RGBA pixels and
 * refuses damaged files with a log entry. The helpers either build files from known samples or
 * take a good file and damage one chosen spot, so that each case fails for a known cause. The
 * layout tests recompute the expected pixels from the samples themselves, with eight() and
 * premultiply(), and compare exactly; the JPEG tests allow a small difference because the format
 * is lossy. The random pictures come from fixed seeds, so a failure repeats on the next run.
 */
#include "engine/textures/Image.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/support/TempDir.h"
#include "engine/support/TestImages.h"

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace {

using engine::Image;
using engine_test::bigEndian32;
using engine_test::pngChunk;
using engine_test::PngPicture;
using engine_test::readFile;
using engine_test::TempDir;
using engine_test::TiffPicture;
using engine_test::wide;

// The pointer is into the string itself, so the string must outlive its use. Callers pass size()
// along, since image data may contain zero bytes.
const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// These eight bytes stand before the first chunk, which is why findChunk starts at offset 8.
const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A PNG made of the signature, an IHDR claiming the given size, an empty IDAT and an IEND, all with good CRCs.
std::string pngHeaderOnly(unsigned width, unsigned height) {
    // The IHDR data is 13 bytes: width, height, then 8 bits a sample, colour type 6 (RGBA) and
    // three zeros. The explicit length 5 keeps those zeros, which would otherwise end the string
    // early.
    return kPngSignature +
           pngChunk("IHDR", bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IDAT", "") + pngChunk("IEND", "");
}

// Reads a chunk's big-endian length; at must have four bytes after it. The uint8_t casts matter
// because a plain char may be signed, and a byte of 0x80 or more would then set all the higher
// bits.
size_t chunkLength(const std::string& png, size_t at) {
    return (size_t(uint8_t(png[at])) << 24) | (size_t(uint8_t(png[at + 1])) << 16) |
           (size_t(uint8_t(png[at + 2])) << 8) | size_t(uint8_t(png[at + 3]));
}

// Offset of the first chunk of the type in a PNG, or npos.
size_t findChunk(const std::string& png, const char* type) {
    // A chunk takes 12 bytes besides its data: length, type and CRC. The IHDR at 8 holds 13 bytes,
    // so the next chunk starts at 8 + 12 + 13 = 33. The walk ends when fewer than 12 bytes are
    // left.
    for (size_t pos = 8; pos + 12 <= png.size(); pos += 12 + chunkLength(png, pos))
        if (png.compare(pos + 4, 4, type) == 0) return pos;
    return std::string::npos;
}

// Flips one bit of the chunk's CRC.
std::string breakCrc(std::string png, const char* type) {
    // The CRC follows the length, the type and the data; for the IHDR that is 8 + 8 + 13 = 29. The
    // chunk must be present, as findChunk's npos is not handled here.
    size_t crc = findChunk(png, type) + 8 + chunkLength(png, findChunk(png, type));
    png[crc] = static_cast<char>(png[crc] ^ 1);
    return png;
}

// The PNG with one more chunk right after IHDR.
std::string withChunkAfterHeader(const std::string& png, const std::string& chunk) {
    // 33 is the end of the IHDR chunk: 8 bytes of signature and 25 of chunk. PNG requires IHDR to
    // come first, so this is the earliest place for another chunk.
    return png.substr(0, 33) + chunk + png.substr(33);
}

// Little-endian TIFF with one grey strip of 8-bit samples; extra entries (tag, value as LONG) are appended.
std::string handMadeTiff(uint32_t width, uint32_t height, uint32_t stripOffset = 0,
                         const std::vector<std::pair<uint16_t, uint32_t>>& extra = {}) {
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    const uint16_t kShort = 3, kLong = 4;
    // TIFF wants directory entries in ascending tag order. The extra ones go at the end, so their
    // tags should be above 279.
    std::vector<std::tuple<uint16_t, uint16_t, uint32_t>> entries = {
        {256, kLong, width}, {257, kLong, height}, {258, kShort, 8},     {259, kShort, 1}, {262, kShort, 1},
        {273, kLong, 0},     {277, kShort, 1},     {278, kLong, height}, {279, kLong, 4},
    };
    for (const auto& e : extra)
        entries.emplace_back(e.first, kLong, e.second);
    // The pixels follow the 8-byte header, the 2-byte entry count, 12 bytes for each entry and the
    // 4-byte link to the next directory. With the nine entries here that is 8 + 2 + 108 + 4 = 122;
    // one extra entry makes it 134.
    const uint32_t dataOffset = 8 + 2 + 12 * static_cast<uint32_t>(entries.size()) + 4;
    std::string tiff = std::string("II*\0", 4) + le32(8) + le16(static_cast<uint16_t>(entries.size()));
    for (const auto& e : entries) {
        // The strip offset in the table is a placeholder, because it depends on how many entries
        // there are. A stripOffset of 0 means the real position; another value points the strip
        // elsewhere. Writing a SHORT as four little-endian bytes still puts its value in the first
        // two, where TIFF expects it.
        uint32_t value = std::get<0>(e) == 273 ? (stripOffset ? stripOffset : dataOffset) : std::get<2>(e);
        tiff += le16(std::get<0>(e)) + le16(std::get<1>(e)) + le32(1) + le32(value);
    }
    // The zero link says that there is no further directory. Four grey bytes follow whatever size
    // was announced, so they fill a 2 x 2 picture and no larger one.
    return tiff + le32(0) + std::string("\x10\x60\xb0\xf0", 4);
}

// Offset of the first JPEG marker of the code (the 0xFF byte), or npos.
size_t findMarker(const std::string& jpeg, unsigned char code) {
    // A plain search through the bytes that does not step from segment to segment; it starts after
    // the two bytes of the SOI marker.
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (uint8_t(jpeg[i]) == 0xff && uint8_t(jpeg[i + 1]) == code) return i;
    return std::string::npos;
}

// A w x h picture whose colours and alpha vary smoothly (JPEG keeps such pictures close).
std::vector<unsigned char> gradient(int width, int height) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The offsets and factors keep the colours inside a byte: red runs from 40 to below
            // 200, green from 200 down to above 50, and blue from 90 to below 150.
            rgba.push_back(static_cast<unsigned char>(40 + x * 160 / width));
            rgba.push_back(static_cast<unsigned char>(200 - y * 150 / height));
            rgba.push_back(static_cast<unsigned char>(90 + (x + y) * 60 / (width + height)));
            // Opaque, so straight and premultiplied pixels are the same and the picture can be
            // compared with a decoded one directly.
            rgba.push_back(255);
        }
    return rgba;
}

// Saves the gradient under the name and reads the file back. A failed save gives an empty string,
// which callers can assert on.
std::string writeJpeg(const TempDir& dir, const std::string& name, int width, int height) {
    Image image;
    std::vector<unsigned char> rgba = gradient(width, height);
    // The last argument marks the pixels as premultiplied, which holds for them because their
    // alpha is 255.
    image.initWithRawData(rgba.data(), width, height, true);
    if (!image.saveToFile(dir.path() + name)) return "";
    return readFile(dir.path() + name);
}

TEST(Image, ValidityRejectsTruncatedAndForeignData) {
    TempDir dir;
    std::string png = readFile(dir.writePng("a.png", 40, 30, 0x336699ff));
    // Despite the helper's name this must be a JPEG: saveToFile is expected to choose the format
    // by the file's extension, and the JPEG cases below depend on it.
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
    // The quick validity check and the full decode must give the same verdict. A refused file must
    // also name its label in the log, and a good one must not.
    for (const auto& c : cases) {
        EXPECT_EQ(Image::isValidImageData(bytes(c.data), c.data.size()), c.valid) << c.label;
        engine::LogCapture capture;
        Image image;
        EXPECT_EQ(image.initWithImageData(bytes(c.data), c.data.size(), c.label), c.valid) << c.label;
        EXPECT_EQ(capture.mentions(std::string("IMAGE: [") + c.label + "]"), !c.valid) << c.label;
        if (!c.valid) {
            // A refused file must leave no partly decoded pixels behind.
            EXPECT_EQ(image.getDataLen(), 0u) << c.label;
        }
    }
    EXPECT_TRUE(Image::isValidImageFile(dir.path() + "a.png"));
    EXPECT_FALSE(Image::isValidImageFile(dir.path() + "missing.png"));
    // Five bytes less cuts off the CRC of the closing IEND chunk and the last letter of its type.
    dir.write("cut.png", png.substr(0, png.size() - 5));
    EXPECT_FALSE(Image::isValidImageFile(dir.path() + "cut.png"));
}

TEST(Image, DecodesToPremultipliedRgbaAndSavesStraightAlpha) {
    TempDir dir;
    // The colour is R 255, G 128, B 64 with alpha 128. Premultiplied, green becomes 128 * 128 /
    // 255 = 64 and blue 64 * 128 / 255 = 32.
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
    // The copy can match exactly although green 64 goes back to 127.5: stored as 127 or as 128, it
    // premultiplies to 64 again with rounding to nearest.
    EXPECT_EQ(copy.pixels(), image.pixels());

    ASSERT_TRUE(image.saveToFile(dir.path() + "copy.jpeg", false));
    std::string jpeg = readFile(dir.path() + "copy.jpeg");
    // 0xff 0xd8 is the marker that opens a JPEG, so the extension did select the format.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xd8);
}

TEST(Image, FilesComeThroughTheLookup) {
    TempDir dir;
    dir.writePng("res/Lang/en/pic.png", 2, 2);
    auto* files = engine::FileUtils::getInstance();
    // The name is looked up as root + "res/" + "Lang/en/" + "pic.png", which is the file written
    // above. None of the shorter paths exists, so success shows that both settings were applied.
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
    // The FileUtils instance is shared by the tests in the process, so the root and search paths
    // set here must not stay behind.
    files->reset();
}

TEST(Image, RefusesDamagedAndHostileFiles) {
    TempDir dir;
    const std::string png = readFile(dir.writePng("a.png", 40, 30, 0x336699ff));
    const std::string jpeg = writeJpeg(dir, "a.jpg", 40, 30);
    TiffPicture picture;
    picture.width = 20;
    picture.height = 10;
    // One flat value for the three channels of 20 x 10 pixels; only the structure of the file
    // matters in this test.
    picture.samples.assign(20 * 10 * 3, 77);
    const std::string tiff = engine_test::encodeTiff(picture);
    // An empty JPEG would make the marker searches and cuts below meaningless.
    ASSERT_FALSE(jpeg.empty());

    // A DHT whose code counts add up to 272 over a segment long enough to hold that many symbols.
    std::string bigTable("\xff\xd8\xff\xc4", 4);
    // The length field counts itself (2), the table number (1), the 16 counts and the 272 symbols:
    // 291, stored as 0x01 0x23. Sixteen counts of 17 add up to the same 272, so the segment is
    // consistent in length and wrong only in having more codes than the 256 a table may hold.
    const unsigned tableLength = 2 + 1 + 16 + 272;
    bigTable += std::string{char(tableLength >> 8), char(tableLength & 0xff), 0x00} + std::string(16, char(17)) +
                std::string(272, '\x01') + std::string("\xff\xd9", 2);

    // The first scan's first component reads Huffman tables 2, which no DHT defines.
    std::string undefinedTable = jpeg;
    size_t sos = findMarker(jpeg, 0xda);
    ASSERT_NE(sos, std::string::npos);
    // From the marker on there are two bytes of marker, two of length, the component count and the
    // first component's id, so its table selector is at offset 6. 0x22 selects table 2 for both DC
    // (high half) and AC (low half).
    undefinedTable[sos + 6] = '\x22';

    // A 4-colour palette picture with 2 colours in its palette that uses index 3.
    PngPicture palettePicture;
    palettePicture.width = 4;
    palettePicture.height = 2;
    palettePicture.colorType = PNG_COLOR_TYPE_PALETTE;
    palettePicture.depth = 2;
    palettePicture.palette = {{255, 0, 0}, {0, 255, 0}};
    // Two bits can express index 3 although the palette ends at 1. The bad pixel is the third of
    // the second row; the other indices are in range.
    palettePicture.samples = {0, 1, 0, 1, 1, 0, 3, 0};
    const std::string pastPalette = engine_test::encodePng(palettePicture);

    // Height and width in the frame header: the largest a JPEG can hold, then past the caps but within libjpeg's.
    std::string hugeJpeg = jpeg, largeJpeg = jpeg;
    // 0xc0 is the frame header of a baseline JPEG. The height is at offset 5, after the marker,
    // the length and the precision byte, and the width follows it.
    size_t sof = findMarker(jpeg, 0xc0);
    ASSERT_NE(sof, std::string::npos);
    hugeJpeg.replace(sof + 5, 4, "\xff\xff\xff\xff");
    // 0x2328 is 9000.
    largeJpeg.replace(sof + 5, 4, "\x23\x28\x23\x28");

    // Each row holds one damaged file. The text chunk case puts a signature in front of its chunk
    // because breakCrc walks a whole PNG, then drops those 8 bytes again before inserting the
    // chunk. Cutting 12 bytes from a PNG removes exactly the IEND; cutting 20 also takes the CRC
    // of the IDAT and the last four bytes of its data.
    const struct {
        std::string label;
        std::string data;
        // Where a text is given, the log must contain it, so the case cannot pass by being refused
        // for some other cause.
        const char* reason;
    } cases[] = {
        {"nine bytes of JPEG with an oversized DHT", std::string("\xff\xd8\xff\xc4\x01\x01\x01\xff\xd9", 9), ""},
        {"JPEG DHT with more than 256 codes", bigTable, "Huffman"},
        {"JPEG scan naming an undefined table", undefinedTable, "Huffman"},
        {"JPEG announcing 65535 x 65535", hugeJpeg, ""},
        {"JPEG announcing 9000 x 9000", largeJpeg, "too large"},
        {"JPEG cut after the SOI", jpeg.substr(0, 3), ""},
        {"JPEG cut in the header", jpeg.substr(0, 100), ""},
        {"JPEG cut in the scan", jpeg.substr(0, jpeg.size() * 2 / 3), ""},
        {"JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2), ""},
        {"JPEG without its last byte", jpeg.substr(0, jpeg.size() - 1), ""},
        {"PNG with a palette index past the palette", pastPalette, "palette index"},
        {"PNG with a bad IHDR CRC", breakCrc(png, "IHDR"), "CRC"},
        {"PNG with a bad IDAT CRC", breakCrc(png, "IDAT"), "CRC"},
        {"PNG with a bad CRC in a text chunk",
         withChunkAfterHeader(png,
                              breakCrc(kPngSignature + pngChunk("tEXt", std::string("Title\0x", 7)), "tEXt").substr(8)),
         "CRC"},
        {"PNG announcing 65536 x 65536", pngHeaderOnly(65536, 65536), "too large"},
        {"PNG signature only", png.substr(0, 8), ""},
        {"PNG cut in the IHDR", png.substr(0, 20), ""},
        {"PNG cut in the IDAT", png.substr(0, png.size() - 20), ""},
        {"PNG without its IEND", png.substr(0, png.size() - 12), ""},
        {"PNG without its last byte", png.substr(0, png.size() - 1), ""},
        {"TIFF announcing 65536 x 65536", handMadeTiff(65536, 65536), "too large"},
        {"TIFF whose strip lies past the end", handMadeTiff(2, 2, 5000), ""},
        {"TIFF cut in the header", tiff.substr(0, 6), ""},
        {"TIFF cut in half", tiff.substr(0, tiff.size() / 2), ""},
        {"TIFF cut in its directory", tiff.substr(0, tiff.size() - 40), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::LogCapture capture;
        Image image;
        EXPECT_FALSE(image.initWithImageData(bytes(c.data), c.data.size(), c.label));
        EXPECT_EQ(image.getDataLen(), 0u);
        // The label and the word "rejected" must come in one message, so a mere warning about the
        // file is not enough.
        EXPECT_TRUE(capture.mentions("IMAGE: [" + c.label + "] rejected: "));
        EXPECT_TRUE(capture.mentions(c.reason));
        EXPECT_FALSE(Image::isValidImageData(bytes(c.data), c.data.size()));
        // HasFailure looks at the whole test so far, so once a case has failed the later ones
        // print their logs too.
        if (testing::Test::HasFailure())
            for (const std::string& line : capture.lines())
                std::printf("  log: %s\n", line.c_str());
    }
    // The unharmed originals pass, and so does a good text chunk.
    for (const std::string* good : {&png, &jpeg, &tiff})
        EXPECT_TRUE(Image::isValidImageData(bytes(*good), good->size()));
    // The same chunk as in the bad CRC case, placed the same way but intact. It shows that the
    // refusal came from the CRC and not from the inserted chunk.
    std::string withText = withChunkAfterHeader(png, pngChunk("tEXt", std::string("Title\0x", 7)));
    EXPECT_TRUE(Image::isValidImageData(bytes(withText), withText.size()));
}

// Expected 8-bit value of a sample at the bit depth (grey below 8 bits scales to the full range).
unsigned eight(unsigned v, int depth) {
    if (depth == 16) return (v * 255 + 32767) / 65535;
    return v * 255 / ((1u << depth) - 1);
}

// Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 leaves the
// colour as it is, and alpha 0 gives 0.
unsigned premultiply(unsigned c, unsigned a) {
    return (c * a + 127) / 255;
}

TEST(Image, DecodesEveryPngLayout) {
    // Odd sizes on purpose: 9 samples of 1, 2 or 4 bits end in the middle of a byte, and the
    // interlace passes get rows of unequal length.
    const int kWidth = 9, kHeight = 7;
    const struct {
        int colorType, depth;
        // For a palette picture this asks for an alpha table, for the others for one transparent
        // colour.
        bool key;
    } layouts[] = {
        {PNG_COLOR_TYPE_GRAY, 1, false},       {PNG_COLOR_TYPE_GRAY, 2, false},
        {PNG_COLOR_TYPE_GRAY, 4, false},       {PNG_COLOR_TYPE_GRAY, 8, false},
        {PNG_COLOR_TYPE_GRAY, 16, false},      {PNG_COLOR_TYPE_GRAY, 8, true},
        {PNG_COLOR_TYPE_GRAY, 16, true},       {PNG_COLOR_TYPE_GRAY, 2, true},
        {PNG_COLOR_TYPE_RGB, 8, false},        {PNG_COLOR_TYPE_RGB, 16, false},
        {PNG_COLOR_TYPE_RGB, 8, true},         {PNG_COLOR_TYPE_RGB, 16, true},
        {PNG_COLOR_TYPE_PALETTE, 1, false},    {PNG_COLOR_TYPE_PALETTE, 2, false},
        {PNG_COLOR_TYPE_PALETTE, 4, true},     {PNG_COLOR_TYPE_PALETTE, 8, true},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false}, {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
        {PNG_COLOR_TYPE_RGB_ALPHA, 8, false},  {PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
    };
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
        // A linear congruential generator. Unsigned overflow wraps by definition, so the sequence
        // is the same on each platform with 32-bit unsigned. The low 16 bits are dropped because
        // they are the least random ones.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (const auto& layout : layouts) {
        for (bool interlaced : {false, true}) {
            SCOPED_TRACE(testing::Message() << "colour type " << layout.colorType << ", " << layout.depth
                                            << " bits, key " << layout.key << ", interlaced " << interlaced);
            PngPicture picture;
            picture.width = kWidth;
            picture.height = kHeight;
            picture.colorType = layout.colorType;
            picture.depth = layout.depth;
            picture.interlaced = interlaced;
            const int channels = engine_test::pngChannels(layout.colorType);
            const bool palette = layout.colorType == PNG_COLOR_TYPE_PALETTE;
            // Number of different values a sample may take. Palettes have at most 5 colours, so
            // depths 1, 2, 4 and 8 give 2, 4, 5 and 5. Other pictures use the full range of their
            // depth, with 16 bits limited to the 256 levels that wide() can spread.
            const unsigned levels = palette ? std::min(1u << layout.depth, 5u) : 1u << std::min(layout.depth, 8);
            for (unsigned i = 0; palette && i < levels; ++i)
                picture.palette.push_back({png_byte(next(256)), png_byte(next(256)), png_byte(next(256))});
            // One entry fewer than there are colours, so the last colour has to come out opaque by
            // default. Five colours get the alphas 0, 60, 120 and 180.
            if (palette && layout.key)
                for (unsigned i = 0; i + 1 < levels; ++i)
                    picture.paletteAlpha.push_back(png_byte(i * 60));
            // 8-bit levels, widened for 16-bit files so every rounding agrees on the expected value.
            for (int i = 0; i < kWidth * kHeight * channels; ++i) {
                unsigned level = next(levels);
                picture.samples.push_back(layout.depth == 16 ? wide(level) : static_cast<uint16_t>(level));
            }
            if (layout.key && !palette) {
                // Taking the key from the first pixel guarantees that at least one pixel matches
                // it.
                picture.hasKey = true;
                // The first pixel's colour is the transparent one.
                picture.key.gray = picture.key.red = picture.samples[0];
                if (channels == 3) {
                    picture.key.green = picture.samples[1];
                    picture.key.blue = picture.samples[2];
                }
            }
            const std::string file = engine_test::encodePng(picture);

            Image image;
            ASSERT_TRUE(image.initWithImageData(bytes(file), file.size(), "layout"));
            ASSERT_EQ(image.getWidth(), kWidth);
            ASSERT_EQ(image.getHeight(), kHeight);
            // Alpha may come from a channel of its own, from the palette's alpha table or from a
            // colour key; each of them must be reported.
            EXPECT_EQ(image.hasAlpha(), (layout.colorType & PNG_COLOR_MASK_ALPHA) != 0 || layout.key);
            const unsigned char* p = image.getData();
            // Counts the wrong channels of the whole picture; the messages stop after three so
            // that a broken layout does not flood the output.
            int wrong = 0;
            for (int i = 0; i < kWidth * kHeight; ++i) {
                const uint16_t* s = &picture.samples[i * channels];
                unsigned rgb[3], alpha = 255;
                if (palette) {
                    const png_color& colour = picture.palette.at(s[0]);
                    rgb[0] = colour.red;
                    rgb[1] = colour.green;
                    rgb[2] = colour.blue;
                    // Indices past the end of the alpha table keep the 255 set above.
                    if (s[0] < picture.paletteAlpha.size()) alpha = picture.paletteAlpha[s[0]];
                } else {
                    const int depth = layout.depth;
                    // Grey pictures repeat their one colour sample in red, green and blue.
                    bool colour = channels >= 3;
                    for (int c = 0; c < 3; ++c)
                        rgb[c] = eight(s[colour ? c : 0], depth);
                    if (channels == 2 || channels == 4) alpha = eight(s[channels - 1], depth);
                    // The key is compared with the samples as stored in the file, before they are
                    // reduced to 8 bits, as PNG defines it. The result is used only when the
                    // picture has a key.
                    bool keyed = colour
                                     ? s[0] == picture.key.red && s[1] == picture.key.green && s[2] == picture.key.blue
                                     : s[0] == picture.key.gray;
                    if (picture.hasKey && keyed) alpha = 0;
                }
                // A keyed pixel has alpha 0, so its colour must come out as 0 too, and not as the
                // key colour.
                const unsigned expected[4] = {premultiply(rgb[0], alpha), premultiply(rgb[1], alpha),
                                              premultiply(rgb[2], alpha), alpha};
                // The counter is raised only for a channel that differs, because && skips its
                // right side otherwise.
                for (int c = 0; c < 4; ++c)
                    if (p[i * 4 + c] != expected[c] && wrong++ < 3)
                        ADD_FAILURE() << "pixel " << i << " channel " << c << ": " << int(p[i * 4 + c])
                                      << " instead of " << expected[c];
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(Image, DecodesTiffLayouts) {
    // Larger than one 16 x 16 tile in both directions, so tiled pictures have tiles that reach
    // past the right and bottom edges. The decoder must leave out that padding.
    const int kWidth = 21, kHeight = 18;
    const struct {
        const char* label;
        uint16_t channels, depth, photometric, compression;
        bool alpha, tiled;
    } layouts[] = {
        {"RGB, 8 bits, strips", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_NONE, false, false},
        {"RGBA, 8 bits, LZW", 4, 8, PHOTOMETRIC_RGB, COMPRESSION_LZW, true, false},
        {"RGB, 16 bits, deflate", 3, 16, PHOTOMETRIC_RGB, COMPRESSION_ADOBE_DEFLATE, false, false},
        {"grey, 8 bits, tiles", 1, 8, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE, false, true},
        {"grey and alpha, 8 bits", 2, 8, PHOTOMETRIC_MINISBLACK, COMPRESSION_PACKBITS, true, false},
        {"grey and alpha, 16 bits", 2, 16, PHOTOMETRIC_MINISBLACK, COMPRESSION_LZW, true, false},
        {"grey and alpha, 16 bits, tiles", 2, 16, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE, true, true},
        {"RGBA, 16 bits, tiles", 4, 16, PHOTOMETRIC_RGB, COMPRESSION_NONE, true, true},
        {"palette, 8 bits", 1, 8, PHOTOMETRIC_PALETTE, COMPRESSION_LZW, false, false},
    };
    unsigned seed = 777;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.label);
        TiffPicture picture;
        picture.width = kWidth;
        picture.height = kHeight;
        picture.channels = layout.channels;
        picture.depth = layout.depth;
        picture.photometric = layout.photometric;
        picture.compression = layout.compression;
        picture.alpha = layout.alpha;
        picture.tiled = layout.tiled;
        // The 8-bit values behind the samples. The comparison uses these, so it does not depend on
        // how 16-bit samples are reduced.
        std::vector<unsigned> levels;
        for (int i = 0; i < kWidth * kHeight * layout.channels; ++i) {
            levels.push_back(next(256));
            picture.samples.push_back(layout.depth == 16 ? wide(levels.back()) : static_cast<uint16_t>(levels.back()));
        }
        // Made for each layout, but encodeTiff writes the colour map only for palette pictures. It
        // has 256 entries because the palette layout uses 8 bits.
        for (int i = 0; i < 256; ++i) {
            // Multiplying by 257 spreads an 8-bit value over 16 bits exactly: 200 becomes 51400,
            // and the division by 257 below gives 200 again.
            picture.red.push_back(static_cast<uint16_t>(next(256) * 257));
            picture.green.push_back(static_cast<uint16_t>(next(256) * 257));
            picture.blue.push_back(static_cast<uint16_t>(next(256) * 257));
        }
        const std::string file = engine_test::encodeTiff(picture);

        Image image;
        ASSERT_TRUE(image.initWithImageData(bytes(file), file.size(), layout.label));
        ASSERT_EQ(image.getWidth(), kWidth);
        ASSERT_EQ(image.getHeight(), kHeight);
        EXPECT_TRUE(image.hasPremultipliedAlpha());
        EXPECT_EQ(image.hasAlpha(), layout.alpha);
        const unsigned char* p = image.getData();
        int wrong = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const unsigned* s = &levels[i * layout.channels];
            // Alpha is the last channel: the second for grey, the fourth for RGB.
            unsigned rgb[3], alpha = layout.alpha ? s[layout.channels - 1] : 255;
            for (int c = 0; c < 3; ++c) {
                if (layout.photometric == PHOTOMETRIC_PALETTE) {
                    const std::vector<uint16_t>& map = c == 0 ? picture.red : c == 1 ? picture.green : picture.blue;
                    rgb[c] = map[s[0]] / 257;
                } else {
                    // Grey layouts, with one or two channels, use their first sample for all three
                    // colours.
                    rgb[c] = s[layout.channels >= 3 ? c : 0];
                }
            }
            const unsigned expected[4] = {premultiply(rgb[0], alpha), premultiply(rgb[1], alpha),
                                          premultiply(rgb[2], alpha), alpha};
            for (int c = 0; c < 4; ++c)
                if (p[i * 4 + c] != expected[c] && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << i << " channel " << c << ": " << int(p[i * 4 + c]) << " instead of "
                                  << expected[c];
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Rows stored bottom row first, or right to left, still come out top row first, left to right.
TEST(Image, TiffOrientationComesOutTopRowFirst) {
    // More than 16 in both directions, so the tiled cases need several tiles and flipping within
    // single tiles would not be enough. The largest samples, 18 * 10 and 20 * 10, still fit in 8
    // bits.
    const int kWidth = 19, kHeight = 21;
    const struct {
        const char* label;
        uint16_t orientation;
        bool tiled, flipRows, flipColumns;
    } cases[] = {
        {"top left, strips", ORIENTATION_TOPLEFT, false, false, false},
        {"bottom left, strips", ORIENTATION_BOTLEFT, false, true, false},
        {"bottom left, tiles", ORIENTATION_BOTLEFT, true, true, false},
        {"top right, strips", ORIENTATION_TOPRIGHT, false, false, true},
        {"bottom right, tiles", ORIENTATION_BOTRIGHT, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TiffPicture picture;
        picture.width = kWidth;
        picture.height = kHeight;
        picture.tiled = c.tiled;
        picture.orientation = c.orientation;
        // Red counts columns and green rows, in file order.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                picture.samples.insert(picture.samples.end(), {uint16_t(x * 10), uint16_t(y * 10), 7});
        const std::string file = engine_test::encodeTiff(picture);
        Image image;
        ASSERT_TRUE(image.initWithImageData(bytes(file), file.size(), c.label));
        ASSERT_EQ(image.getWidth(), kWidth);
        ASSERT_EQ(image.getHeight(), kHeight);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The colour of a pixel tells where it was stored, so a misplaced pixel shows its
                // origin in the failure message.
                const unsigned char* p = image.getData() + (y * kWidth + x) * 4;
                // The file position that should end up at x, y. For bottom left, output row 0
                // comes from file row 20, so its green must be 200.
                int fileX = c.flipColumns ? kWidth - 1 - x : x, fileY = c.flipRows ? kHeight - 1 - y : y;
                if ((p[0] != fileX * 10 || p[1] != fileY * 10 || p[2] != 7 || p[3] != 255) && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(p[0]) << "," << int(p[1]);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A JPEG written straight through libjpeg from samples of the input colour space, stored as the given space.
std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& samples, int width, int height, int components,
                                      J_COLOR_SPACE input, J_COLOR_SPACE stored, int quality, bool progressive) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which can already report
    // errors.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and sets out and size; it stays ours to free.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = input;
    // The defaults depend on in_color_space, so that is set first. They also choose a stored
    // colour space, which the next call replaces.
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, stored);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // The scan script depends on the stored colour space, so this has to follow
    // jpeg_set_colorspace.
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which moves the loop on. The const_cast is
        // needed because libjpeg takes non-const rows.
        JSAMPROW row = const_cast<JSAMPROW>(&samples[cinfo.next_scanline * width * components]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer is complete once compression has finished; it is copied before being released
    // with free, as it came from malloc.
    std::vector<unsigned char> file(out, out + size);
    std::free(out);
    return file;
}

// Largest difference of a colour channel between the picture and the gradient it was made from.
int largestDifference(const Image& image, const std::vector<unsigned char>& original) {
    // Compares byte by byte, alpha included, so the image must have at least as many bytes as the
    // original.
    int largest = 0;
    for (size_t i = 0; i < original.size(); ++i)
        largest = std::max(largest, std::abs(int(image.getData()[i]) - int(original[i])));
    return largest;
}

TEST(Image, JpegsComeBackClose) {
    TempDir dir;
    // Neither side is a multiple of 8, so the last JPEG blocks are only partly filled and the
    // decoder has to crop them.
    const int kWidth = 45, kHeight = 27;
    const std::string file = writeJpeg(dir, "g.jpeg", kWidth, kHeight);
    Image image;
    ASSERT_TRUE(image.initWithImageData(bytes(file), file.size(), "g.jpeg"));
    ASSERT_EQ(image.getWidth(), kWidth);
    ASSERT_EQ(image.getHeight(), kHeight);
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_LE(largestDifference(image, gradient(kWidth, kHeight)), 8);

    // A progressive grey JPEG written straight through libjpeg: every pixel opaque, R = G = B.
    std::vector<unsigned char> grey(kWidth * kHeight);
    // A ramp along each row from 30 to 30 + 44 * 4 = 206, the same in all rows.
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<unsigned char>(30 + (i % kWidth) * 4);
    const std::vector<unsigned char> progressiveFile =
        encodeJpeg(grey, kWidth, kHeight, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, 95, true);
    Image progressive;
    ASSERT_TRUE(progressive.initWithImageData(progressiveFile.data(), progressiveFile.size(), "progressive"));
    int largest = 0;
    for (size_t i = 0; i < grey.size(); ++i) {
        // The source has one byte a pixel and the decoded picture four.
        const unsigned char* p = progressive.getData() + i * 4;
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[0], p[2]);
        EXPECT_EQ(p[3], 255);
        largest = std::max(largest, std::abs(int(p[0]) - int(grey[i])));
    }
    EXPECT_LE(largest, 4);
}

// Four-channel JPEGs, stored inverted as Adobe writes them: CMYK as it stands and YCCK, into opaque RGB.
TEST(Image, CmykJpegsBecomeOpaqueRgb) {
    const int kWidth = 32, kHeight = 16;
    // Two flat halves (left, right) so the blocks come back nearly exact; values are the stored (inverted) inks.
    const unsigned char halves[2][4] = {{255, 128, 0, 255}, {200, 100, 250, 128}};
    for (J_COLOR_SPACE space : {JCS_CMYK, JCS_YCCK}) {
        SCOPED_TRACE(space == JCS_CMYK ? "CMYK" : "YCCK");
        std::vector<unsigned char> inks;
        // x * 2 / 32 is 0 for columns 0 to 15 and 1 for 16 to 31. The halves meet at a multiple of
        // 16, so no JPEG block mixes the two colours.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                inks.insert(inks.end(), halves[x * 2 / kWidth], halves[x * 2 / kWidth] + 4);
        const std::vector<unsigned char> file = encodeJpeg(inks, kWidth, kHeight, 4, JCS_CMYK, space, 100, false);
        Image image;
        ASSERT_TRUE(image.initWithImageData(file.data(), file.size(), "cmyk.jpg"));
        ASSERT_EQ(image.getWidth(), kWidth);
        EXPECT_FALSE(image.hasAlpha());
        for (int half = 0; half < 2; ++half) {
            // Samples the middle row at column 4 or 20, inside the half and away from its border.
            const unsigned char* p = image.getData() + (kHeight / 2 * kWidth + half * kWidth / 2 + 4) * 4;
            const unsigned char* ink = halves[half];
            // With inverted inks, each colour is its ink scaled by the black one: 200 with black
            // 128 gives (25600 + 127) / 255 = 100. The margin of 3 covers the losses of JPEG and
            // of the YCCK conversion.
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(p[c], (ink[c] * ink[3] + 127) / 255, 3) << "half " << half << " channel " << c;
            EXPECT_EQ(p[3], 255);
        }
    }
}

TEST(Image, TiffWarningsGoToTheLog) {
    // Tag 65000 is no tag libtiff knows: a warning, not a reason to refuse the picture.
    const std::string tiff = handMadeTiff(2, 2, 0, {{65000, 1}});
    engine::LogCapture capture;
    Image image;
    ASSERT_TRUE(image.initWithImageData(bytes(tiff), tiff.size(), "odd.tif"));
    EXPECT_TRUE(capture.mentions("IMAGE: [odd.tif]"));
    EXPECT_TRUE(capture.mentions("65000"));
    // Four pixels of four bytes: the grey strip has been expanded to RGBA.
    ASSERT_EQ(image.getDataLen(), 16u);
    EXPECT_EQ(image.getData()[0], 0x10);
    // Byte 14 is the blue of the fourth pixel. It equals the last grey byte of the strip, so the
    // whole picture was read despite the warning.
    EXPECT_EQ(image.getData()[12 + 2], 0xf0);
}

} // namespace
