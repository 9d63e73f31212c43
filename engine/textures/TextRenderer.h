#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

/// How a text is laid out; sizes in pixels.
struct TextDefinition {
    /// A TTF file found through the file lookup, or an absolute path; anything else uses the fallback font.
    std::string fontName;
    float fontSize = 24;
    /// Box the text is laid into; a width of 0 fits the longest line, a height of 0 fits every line.
    Size dimensions;
    TextAlignment alignment = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
};

/// Renders UTF-8 text with FreeType into white, premultiplied RGBA images (the node tints them).
/// Keeps each font it opened. Engine thread only.
class TextRenderer {
public:
    /// The Debian font used when a font is missing or unreadable.
    static const char* const kFallbackFont;

    static TextRenderer* getInstance();
    TextRenderer();
    ~TextRenderer();

    /// Renders the text; false (logged) when no font can be opened or the size is not positive. An empty text
    /// gives an image only when dimensions are set (all transparent); otherwise false without a log line.
    bool render(const std::string& text, const TextDefinition& definition, Image& out);
    /// Pixel size the text takes (the image size render() would make).
    Size measure(const std::string& text, const TextDefinition& definition);
    /// Path of the font a name resolves to after the fallback ("" when none opens).
    std::string resolveFont(const std::string& fontName);
    /// Drops every opened font.
    void purge();

private:
    struct Font;
    struct Line {
        std::vector<unsigned> glyphs;
        int width = 0;
    };
    Font* openFont(const std::string& fontName);
    Font* openFile(const std::string& path, const std::string& label);
    bool layout(const std::string& text, const TextDefinition& definition, Font*& font, std::vector<Line>& lines,
                int& width, int& height, int& lineHeight);

    void* library_ = nullptr;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::string> resolved_;
};

/// UTF-8 to code points; an invalid byte becomes U+FFFD.
std::vector<unsigned> decodeUtf8(const std::string& text);

} // namespace engine
