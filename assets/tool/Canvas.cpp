/*
 * Draws labelled shapes into RGBA pixels and puts finished canvases into larger ones.
 * drawLabelledShape computes each pixel's coverage from its distance to a rounded rectangle, then
 * has a LabelFont write the label on top. Shape and glyphs both reach the pixels through
 * Canvas::blend, which clips at the edges. A LabelFont keeps its current pixel size in the
 * FreeType face, so a size must be set before metrics are read or a line is drawn.
 */
#include "Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace assetgen {

struct LabelFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Usual "over" blending for colours that are not premultiplied, hence the division by the
// resulting alpha. Points outside the canvas are ignored, so callers need not clip. On an empty
// pixel, an opaque colour at coverage 0.5 keeps its full colour and gets alpha 128.
void Canvas::blend(int x, int y, const Color& color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    uint8_t* p = at(x, y);
    float srcA = color.a / 255.0f * std::min(coverage, 1.0f);
    float dstA = p[3] / 255.0f;
    float outA = srcA + dstA * (1 - srcA);
    if (outA <= 0) return;
    const uint8_t src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        float value = (src[c] * srcA + p[c] * dstA * (1 - srcA)) / outA;
        p[c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    }
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

// Overwrites the pixels, alpha included, instead of blending them. Turned, a 30 x 10 source covers
// 10 x 30, and its top-left pixel lands at (x + 9, y).
void Canvas::paste(const Canvas& source, int x, int y, bool clockwise) {
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) {
            // Turned clockwise, the source's top row becomes the right column.
            int dx = clockwise ? x + source.height - 1 - sy : x + sx;
            int dy = clockwise ? y + sx : y + sy;
            if (dx < 0 || dy < 0 || dx >= width || dy >= height) continue;
            std::copy_n(source.at(sx, sy), 4, at(dx, dy));
        }
    }
}

namespace {

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The leading bits tell how many bytes follow; -1 marks a byte that cannot start a
        // character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A bad lead byte or a sequence cut off by the end of the text becomes "?", and decoding
        // goes on at the next byte.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // Drops the length bits of the first byte. For C3 A9 that leaves 3, and 3 * 64 + 0x29
        // gives U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Signed distance from (px, py) to a rounded rectangle centred at (cx, cy); negative inside.
float roundedRectDistance(float px, float py, float cx, float cy, float halfW, float halfH, float radius) {
    float qx = std::fabs(px - cx) - (halfW - radius);
    float qy = std::fabs(py - cy) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

} // namespace

// On failure the unique_ptr destroys the half-built font, and the destructor frees just the parts
// that exist.
std::unique_ptr<LabelFont> LabelFont::open(const std::string& path, std::string& error) {
    std::unique_ptr<LabelFont> font(new LabelFont());
    font->impl_ = new Impl();
    if (FT_Init_FreeType(&font->impl_->library) != 0) {
        error = "FreeType: cannot initialise";
        return nullptr;
    }
    if (FT_New_Face(font->impl_->library, path.c_str(), 0, &font->impl_->face) != 0) {
        error = "FreeType: cannot open font " + path;
        return nullptr;
    }
    return font;
}

LabelFont::~LabelFont() {
    if (!impl_) return;
    // The face belongs to the library, so it is released first.
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
    delete impl_;
}

int LabelFont::measure(const std::u32string& text, int pixelSize) {
    FT_Set_Pixel_Sizes(impl_->face, 0, pixelSize);
    long advance = 0;
    for (char32_t cp : text) {
        if (FT_Load_Char(impl_->face, cp, FT_LOAD_DEFAULT) != 0) continue;
        advance += impl_->face->glyph->advance.x;
    }
    // Advances are in 1/64 pixel and are summed before rounding down: two of 672 make 1344, which
    // is 21 pixels.
    return static_cast<int>(advance >> 6);
}

// Shrinks in steps of a tenth, as in 40, 36, 32, 28, until the text fits. It stops at 6 pixels
// even if the text is still too wide.
int LabelFont::fitSize(const std::u32string& text, int pixelSize, int maxWidth) {
    int size = std::max(6, pixelSize);
    while (size > 6 && measure(text, size) > maxWidth)
        size = size * 9 / 10;
    // Leaves the face at the chosen size, which the callers' metrics and drawLine rely on.
    FT_Set_Pixel_Sizes(impl_->face, 0, size);
    return size;
}

void LabelFont::drawLine(Canvas& canvas, const std::u32string& text, const Color& color, int penX, int baseline) {
    FT_Face face = impl_->face;
    for (char32_t cp : text) {
        // A character that cannot be loaded is left out and takes no width, just as in measure.
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                uint8_t value = bitmap.buffer[row * bitmap.pitch + col];
                // bitmap_top counts upwards from the baseline while rows count downwards, so it is
                // subtracted.
                canvas.blend(penX + glyph->bitmap_left + static_cast<int>(col),
                             baseline - glyph->bitmap_top + static_cast<int>(row), color, value / 255.0f);
            }
        }
        penX += static_cast<int>(glyph->advance.x >> 6);
    }
}

void LabelFont::drawCentered(Canvas& canvas, const std::string& label, const Color& color) {
    std::u32string text = decodeUtf8(label);
    if (text.empty()) return;
    // Starts at 40 % of the height, at most 96 pixels, and allows 85 % of the width: a 200 x 100
    // canvas starts at 40 and allows 170.
    int size = fitSize(text, std::min(canvas.height * 40 / 100, 96), std::max(1, canvas.width * 85 / 100));
    int textWidth = measure(text, size);
    long ascender = impl_->face->size->metrics.ascender >> 6;
    long descender = impl_->face->size->metrics.descender >> 6; // negative
    // Centres the span from ascender to descender. With height 100, ascender 38 and descender -10
    // the baseline is at 64, and the line runs from 26 to 74.
    drawLine(canvas, text, color, (canvas.width - textWidth) / 2,
             static_cast<int>((canvas.height + ascender + descender) / 2));
}

void LabelFont::drawAt(Canvas& canvas, const std::string& label, const Color& color, int x, int y, int pixelSize,
                       int maxWidth) {
    std::u32string text = decodeUtf8(label);
    if (text.empty()) return;
    fitSize(text, pixelSize, std::max(1, maxWidth));
    long ascender = impl_->face->size->metrics.ascender >> 6;
    // drawLine wants a baseline, so the ascender is added to the top edge `y`.
    drawLine(canvas, text, color, x, y + static_cast<int>(ascender));
}

Canvas drawLabelledShape(int width, int height, const Color& color, const std::string& label, LabelFont& font,
                         bool atBottom) {
    Canvas canvas(width, height);
    float radius = std::min(width, height) * 0.2f;
    float rim = std::max(1.0f, std::min(width, height) / 24.0f);
    Color rimColor{static_cast<uint8_t>(color.r * 0.6f), static_cast<uint8_t>(color.g * 0.6f),
                   static_cast<uint8_t>(color.b * 0.6f), color.a};
    float cx = width / 2.0f, cy = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float d = roundedRectDistance(x + 0.5f, y + 0.5f, cx, cy, cx, cy, radius);
            // Measured at the pixel's centre: one lying right on the edge is half covered, which
            // smooths the outline.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // Inside the rim the fill colour, blended across one pixel.
            float fill = std::clamp(-d - rim + 0.5f, 0.0f, 1.0f);
            Color c{static_cast<uint8_t>(rimColor.r + (color.r - rimColor.r) * fill),
                    static_cast<uint8_t>(rimColor.g + (color.g - rimColor.g) * fill),
                    static_cast<uint8_t>(rimColor.b + (color.b - rimColor.b) * fill), color.a};
            canvas.blend(x, y, c, coverage);
        }
    }
    float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Yellow has a luminance of about 226 and gets dark ink; pure blue has about 29 and gets
    // white.
    Color ink = luminance > 140 ? Color{20, 20, 20, 255} : Color{255, 255, 255, 255};
    if (atBottom) {
        int margin = static_cast<int>(rim) + 2;
        int size = std::max(10, height / 5);
        // For a 200 x 100 image the margin is 6 and the size 20, so the line starts at y = 74 and
        // may be 160 wide.
        font.drawAt(canvas, label, ink, static_cast<int>(radius), height - margin - size, size,
                    width - 2 * static_cast<int>(radius));
    } else if (width >= kCornerLabelWidth && height >= kCornerLabelHeight) {
        // Inside the rim where the left side's straight part begins: clear of the corner's curve (and of the
        // buttons scenes put in their corners).
        int margin = static_cast<int>(rim) + 8;
        font.drawAt(canvas, label, ink, margin, static_cast<int>(radius), std::max(16, height / 24), width / 3);
    } else {
        font.drawCentered(canvas, label, ink);
    }
    return canvas;
}

} // namespace assetgen
