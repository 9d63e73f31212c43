/*
 * Turns UTF-8 text into a white RGBA image whose pixels carry glyph coverage. Both measure() and
 * render() go through layout(), which resolves the font name to a path, opens or reuses the face,
 * sets its pixel size and breaks the decoded text into lines of glyph indices. render() then
 * rasterizes those glyphs with the same face, relying on the size layout() left on it. Faces and
 * resolved names stay in two maps until purge() or destruction.
 */
#include "engine/textures/TextRenderer.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/Image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace engine {

const char* const TextRenderer::kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// FreeType reads a memory face straight from data without copying it, so the bytes must outlive
// the face. The destructor body runs before the members go, which closes the face first.
struct TextRenderer::Font {
    std::vector<unsigned char> data;
    FT_Face face = nullptr;
    ~Font() {
        if (face) FT_Done_Face(face);
    }
};

std::vector<unsigned> decodeUtf8(const std::string& text) {
    std::vector<unsigned> out;
    out.reserve(text.size());
    size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        unsigned value = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        // A sequence cut off by the end of the text fails here, before any byte past the end is
        // read.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) ok = false;
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
            // 0x29 = 0xE9.
            value = (value << 6) | (next & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            // Skips just the lead byte, so what follows is decoded afresh: E2 41 gives U+FFFD and
            // then 'A'.
            ++i;
            continue;
        }
        out.push_back(value > 0x10ffff ? 0xfffd : value);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextRenderer* TextRenderer::getInstance() {
    static TextRenderer renderer;
    return &renderer;
}

TextRenderer::TextRenderer() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        log("FONT: FreeType cannot start");
        library = nullptr;
    }
    library_ = library;
}

TextRenderer::~TextRenderer() {
    // Faces must be closed before the library, because FT_Done_FreeType destroys the faces it
    // still owns and the Font destructors would then close them twice.
    fonts_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// Invalidates every Font pointer handed out earlier. Names that had fallen back are looked up
// again on their next use.
void TextRenderer::purge() {
    fonts_.clear();
    resolved_.clear();
}

// Faces are keyed by path, so two names that lead to one file share a face; label only serves the
// log. Failures are not stored here, and the Font under construction frees whatever it had opened.
TextRenderer::Font* TextRenderer::openFile(const std::string& path, const std::string& label) {
    auto it = fonts_.find(path);
    if (it != fonts_.end()) return it->second.get();
    if (!library_) return nullptr;
    auto font = std::make_unique<Font>();
    font->data = FileUtils::getInstance()->getDataFromFile(path);
    if (font->data.empty()) {
        log("FONT: [%s] missing or empty", label.c_str());
        return nullptr;
    }
    if (FT_New_Memory_Face(static_cast<FT_Library>(library_), font->data.data(),
                           static_cast<FT_Long>(font->data.size()), 0, &font->face) != 0 ||
        !(font->face->face_flags & FT_FACE_FLAG_SCALABLE)) {
        log("FONT: [%s] is no usable font", label.c_str());
        return nullptr;
    }
    Font* raw = font.get();
    fonts_[path] = std::move(font);
    return raw;
}

// The outcome is remembered even when it is the fallback or "", so a missing font is searched for
// and logged once per name until purge().
std::string TextRenderer::resolveFont(const std::string& fontName) {
    auto known = resolved_.find(fontName);
    if (known != resolved_.end()) return known->second;
    std::string path;
    auto* files = FileUtils::getInstance();
    // The name as given wins over the name with ".ttf". An empty name skips the lookup and goes to
    // the fallback.
    for (const std::string& candidate : {fontName, fontName + ".ttf"}) {
        if (path.empty() && !fontName.empty()) path = files->fullPathForFilename(candidate);
    }
    if (!path.empty() && !openFile(path, fontName)) path.clear();
    if (path.empty()) {
        log("FONT: [%s] not available, using %s", fontName.c_str(), kFallbackFont);
        path = openFile(kFallbackFont, kFallbackFont) ? kFallbackFont : "";
    }
    resolved_[fontName] = path;
    return path;
}

TextRenderer::Font* TextRenderer::openFont(const std::string& fontName) {
    std::string path = resolveFont(fontName);
    if (path.empty()) return nullptr;
    return openFile(path, fontName);
}

bool TextRenderer::layout(const std::string& text, const TextDefinition& definition, Font*& font,
                          std::vector<Line>& lines, int& width, int& height, int& lineHeight) {
    lines.clear();
    width = height = lineHeight = 0;
    // Written as a negated comparison so that NaN is refused too.
    if (!(definition.fontSize > 0) || definition.fontSize > 1024) {
        log("FONT: [%s] bad font size %g", definition.fontName.c_str(), definition.fontSize);
        return false;
    }
    font = openFont(definition.fontName);
    if (!font) {
        log("FONT: [%s] no font to draw \"%s\"", definition.fontName.c_str(), text.c_str());
        return false;
    }
    FT_Face face = font->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(definition.fontSize))) != 0) {
        log("FONT: [%s] cannot be sized to %g", definition.fontName.c_str(), definition.fontSize);
        return false;
    }
    // FreeType metrics are in 1/64 pixel; adding 63 before the shift rounds up, so 1217 (19.02 px)
    // becomes 20.
    lineHeight = static_cast<int>((face->size->metrics.height + 63) >> 6);
    int maxWidth = definition.dimensions.width > 0 ? static_cast<int>(definition.dimensions.width) : 0;

    // Rounds just as render() does when it moves the pen, so line widths match what is drawn. A
    // glyph that fails to load counts as 0 and is skipped there as well.
    auto advanceOf = [&](unsigned glyph) -> int {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return 0;
        return static_cast<int>((face->glyph->advance.x + 63) >> 6);
    };
    Line line;
    std::vector<int> advances;
    size_t lastSpace = SIZE_MAX;
    // Empty lines are stored too: "a\n\nb" gives three. lastSpace is an index into the current
    // line, so it has to be reset with it.
    auto finishLine = [&]() {
        lines.push_back(line);
        line = Line();
        advances.clear();
        lastSpace = SIZE_MAX;
    };
    for (unsigned codePoint : decodeUtf8(text)) {
        if (codePoint == '\n') {
            finishLine();
            continue;
        }
        if (codePoint == '\r') continue;
        unsigned glyph = FT_Get_Char_Index(face, codePoint);
        int advance = advanceOf(glyph);
        // A glyph wider than the box is still accepted on an empty line; otherwise a blank line
        // would be put before it.
        if (maxWidth > 0 && line.width + advance > maxWidth && !line.glyphs.empty()) {
            // With 10 px glyphs and a 40 px box, "ab cd" overflows at 'd' with lastSpace 2: "ab"
            // is finished at 20 px, the space is dropped, and "c" starts the next line, where 'd'
            // joins it.
            if (lastSpace != SIZE_MAX && codePoint != ' ') {
                // Carry the word after the last space to the next line.
                Line rest;
                std::vector<int> restAdvances(advances.begin() + lastSpace + 1, advances.end());
                rest.glyphs.assign(line.glyphs.begin() + lastSpace + 1, line.glyphs.end());
                for (int a : restAdvances)
                    rest.width += a;
                line.glyphs.resize(lastSpace);
                advances.resize(lastSpace);
                line.width = 0;
                for (int a : advances)
                    line.width += a;
                finishLine();
                line = rest;
                advances = restAdvances;
            } else {
                // Either the line has no space and breaks inside the word, or the overflowing
                // character is itself a space and the whole line stays.
                finishLine();
            }
            // A space that causes the break is swallowed, so the next line does not start
            // indented.
            if (codePoint == ' ') continue;
        }
        if (codePoint == ' ') lastSpace = line.glyphs.size();
        line.glyphs.push_back(glyph);
        advances.push_back(advance);
        line.width += advance;
    }
    finishLine();
    int longest = 0;
    for (const auto& l : lines)
        longest = std::max(longest, l.width);
    width = maxWidth > 0 ? maxWidth : longest;
    height = definition.dimensions.height > 0 ? static_cast<int>(definition.dimensions.height)
                                              : lineHeight * static_cast<int>(lines.size());
    // Empty text still produced one line above, so a side the box does not fix is set back to 0.
    if (text.empty() && maxWidth == 0) width = 0;
    if (text.empty() && definition.dimensions.height <= 0) height = 0;
    width = std::min(width, Image::kMaxSide);
    height = std::min(height, Image::kMaxSide);
    // Only the height is halved, as the lines were already broken for this width. Rows beyond the
    // reduced height are clipped in render().
    while (static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > Image::kMaxBytes)
        height /= 2;
    return true;
}

Size TextRenderer::measure(const std::string& text, const TextDefinition& definition) {
    Font* font = nullptr;
    std::vector<Line> lines;
    int width = 0, height = 0, lineHeight = 0;
    if (!layout(text, definition, font, lines, width, height, lineHeight)) return Size();
    return Size(float(width), float(height));
}

bool TextRenderer::render(const std::string& text, const TextDefinition& definition, Image& out) {
    Font* font = nullptr;
    std::vector<Line> lines;
    int width = 0, height = 0, lineHeight = 0;
    if (!layout(text, definition, font, lines, width, height, lineHeight)) return false;
    if (width <= 0 || height <= 0) return false;
    FT_Face face = font->face;
    std::vector<unsigned char> alpha(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    int blockHeight = lineHeight * static_cast<int>(lines.size());
    int top = 0;
    // A block taller than the box gives a negative top: height 30 and block 50 start at -10,
    // cutting both ends, while Bottom starts at -20 and keeps the last lines.
    if (definition.verticalAlignment == VerticalTextAlignment::Center) top = (height - blockHeight) / 2;
    if (definition.verticalAlignment == VerticalTextAlignment::Bottom) top = height - blockHeight;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        int x = 0;
        if (definition.alignment == TextAlignment::Center) x = (width - line.width) / 2;
        if (definition.alignment == TextAlignment::Right) x = width - line.width;
        int baseline = top + static_cast<int>(index) * lineHeight + ascender;
        for (unsigned glyph : line.glyphs) {
            if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            // Other bitmap formats are not drawn, but the pen still advances past them.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                int left = x + face->glyph->bitmap_left, row0 = baseline - face->glyph->bitmap_top;
                for (unsigned row = 0; row < bitmap.rows; ++row) {
                    int y = row0 + static_cast<int>(row);
                    if (y < 0 || y >= height) continue;
                    // The row is cast to a signed type because pitch may be negative; an unsigned
                    // product would wrap.
                    const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
                    for (unsigned col = 0; col < bitmap.width; ++col) {
                        int px = left + static_cast<int>(col);
                        if (px < 0 || px >= width) continue;
                        unsigned char& target = alpha[static_cast<size_t>(y) * width + px];
                        // Taking the maximum keeps a neighbour's pixels where glyph boxes overlap.
                        target = std::max(target, source[col]);
                    }
                }
            }
            x += static_cast<int>((face->glyph->advance.x + 63) >> 6);
        }
    }
    std::vector<unsigned char> rgba(alpha.size() * 4);
    // White premultiplied by its alpha has four equal channels: coverage 128 gives 128, 128, 128,
    // 128.
    for (size_t i = 0; i < alpha.size(); ++i)
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = alpha[i];
    return out.initWithRawData(rgba.data(), width, height, true);
}

} // namespace engine
