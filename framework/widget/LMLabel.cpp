/*
 * Sets up a centred text label and ties its touch registration to the scene callbacks.
 */
#include "framework/widget/LMLabel.h"

#include "framework/resource/LMLocalize.h"

namespace lorimat {

LM_CLASS_DEFINE(LMLabel, LMObject)

LMLabel* LMLabel::create(const std::string& text, float fontSize, const engine::Size& dimensions) {
    return new LMLabel(text, fontSize, dimensions);
}

LMLabel::LMLabel() : LMLabel("", 12) {}

LMLabel::LMLabel(const std::string& text, float fontSize, const engine::Size& dimensions) : LMTouch(this) {
    initWithString(text, LMLocalize::getLocalizeFont(), fontSize, dimensions, engine::TextAlignment::Center,
                   engine::VerticalTextAlignment::Center);
    autorelease();
}

void LMLabel::onEnter() {
    engine::LabelTTF::onEnter();
    touchOnEnter();
}

// Undoes onEnter in reverse order, so touch is handled only while the base label is entered.
void LMLabel::onExit() {
    touchOnExit();
    engine::LabelTTF::onExit();
}

} // namespace lorimat
