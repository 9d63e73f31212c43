/*
 * Passes a tap on the panda to the model and can put the sprite back to its still frame.
 */
#include "game/lessons/DeIncrease/PandaPuSprite.h"

#include "game/lessons/DeIncrease/DeIncreaseModel.h"

PandaPuSprite::PandaPuSprite(const std::string& image, const engine::Point& position, int tag, DeIncreaseModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool PandaPuSprite::touchBegan(const engine::Point& point) {
    if (model_) model_->pandaShow(this);
    return false;
}

void PandaPuSprite::rest() {
    // Stopped first, so that a running wave cannot replace the resting frame afterwards.
    stopAllActions();
    setImage(kRestingFrame);
}
