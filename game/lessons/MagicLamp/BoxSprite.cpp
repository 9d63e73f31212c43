/*
 * Passes itself to the model when touched, so one openBox can serve both boxes by their tags.
 */
#include "game/lessons/MagicLamp/BoxSprite.h"

#include "game/lessons/MagicLamp/MagicLampModel.h"

BoxSprite::BoxSprite(const std::string& image, const engine::Point& position, int tag, MagicLampModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool BoxSprite::touchBegan(const engine::Point& point) {
    if (model_) model_->openBox(this);
    return false;
}
