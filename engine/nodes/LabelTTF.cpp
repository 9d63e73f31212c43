#include "engine/nodes/LabelTTF.h"

#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    auto* label = new LabelTTF;
    if (!label->initWithString(text, fontName, fontSize, dimensions, alignment, verticalAlignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment,
                              VerticalTextAlignment verticalAlignment) {
    if (!Sprite::init()) return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    ready_ = true;
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    updateTexture();
}

void LabelTTF::updateTexture() {
    if (!ready_) return;
    ++renders_;
    float scale = contentScaleFactor();
    TextDefinition definition;
    definition.fontName = fontName_;
    definition.fontSize = fontSize_ * scale;
    definition.dimensions = Size(dimensions_.width * scale, dimensions_.height * scale);
    definition.alignment = alignment_;
    definition.verticalAlignment = verticalAlignment_;
    Image image;
    if (!TextRenderer::getInstance()->render(text_, definition, image)) {
        // Nothing to show (empty text, or no font at all): keep the box the caller asked for.
        setTexture(nullptr);
        setTextureRect(Rect(), false, dimensions_);
        return;
    }
    auto* texture = new Texture2D;
    texture->setPath("label:" + text_.substr(0, 32));
    texture->initWithImage(&image);
    setTexture(texture);
    texture->release();
    Size size = texture->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

} // namespace engine
