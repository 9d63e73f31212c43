/*
 * Dips the outline to 0.97 of its size while it is held, with the model's button sound, and
 * restores it on release.
 */
#include "game/lessons/WidthNarrow/XuDoorSprite.h"

#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

namespace {
constexpr float kPressedScale = 0.97f;
} // namespace

XuDoorSprite::XuDoorSprite(const std::string& image, const engine::Point& position, int tag, WidthNarrowModel* model)
    : LMSprite(image, position, tag), model_(model) {}

XuDoorSprite::XuDoorSprite(const std::string& image, const engine::Point& position, WidthNarrowModel* model)
    : LMSprite(image, position), model_(model) {}

// Returning true takes the touch, so touchEnded follows and undoes the scale.
bool XuDoorSprite::touchBegan(const engine::Point& point) {
    setScale(kPressedScale);
    if (model_) model_->buttonSound();
    return true;
}

void XuDoorSprite::touchEnded(const engine::Point& point) {
    setScale(1.0f);
}
