/*
 * Forwards a tap on the genie to the model and returns false, so the touch is not claimed.
 */
#include "game/lessons/MagicLamp/AlaSprite.h"

#include "game/lessons/MagicLamp/MagicLampModel.h"

AlaSprite::AlaSprite(const std::string& image, const engine::Point& position, int tag, MagicLampModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool AlaSprite::touchBegan(const engine::Point& point) {
    if (model_) model_->alsddinClick();
    return false;
}
