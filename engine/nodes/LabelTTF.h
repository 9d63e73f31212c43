#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/textures/TextRenderer.h"

#include <string>

namespace engine {

/// A sprite showing text rendered with a TrueType font. Sizes are in points; the text is rendered at the
/// content scale factor. A missing or broken font falls back to the Debian font (logged once per name).
/// The text is white in its texture; the node's colour tints it.
class LabelTTF : public Sprite {
public:
    /// Autoreleased.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    /// Autoreleased; laid into a box of the given size (0 width or height fits the text on that axis).
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment = TextAlignment::Center,
                            VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    /// Renders again only when the text changes.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }
    /// Times the text was rendered; for tests.
    unsigned getRenderCount() const { return renders_; }

protected:
    LabelTTF() = default;

private:
    void updateTexture();

    std::string text_, fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    unsigned renders_ = 0;
    bool ready_ = false;
};

} // namespace engine
