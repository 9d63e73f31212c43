/*
 * Sprite that turns a tap into one burst: touch goes off before the model is called, so a second
 * tap cannot burst it again during the puff.
 */
#include "game/lessons/DeIncrease/Balloon.h"

#include "game/lessons/DeIncrease/DeIncreaseModel.h"

Balloon::Balloon(const std::string& image, const engine::Point& position, int tag, DeIncreaseModel* model)
    : LMSprite(image, position, tag), model_(model) {}

Balloon::Balloon(const std::string& image, const engine::Point& position, DeIncreaseModel* model)
    : LMSprite(image, position), model_(model) {}

bool Balloon::touchBegan(const engine::Point& point) {
    setTouchEnabled(false, getTouchPriority());
    if (model_) model_->balloonExplode(this);
    return false;
}
