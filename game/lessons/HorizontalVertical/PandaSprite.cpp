/*
 * Hands a touch on the panda to the model, which decides whether a wave may start; the touch is
 * claimed even when the model ignores it or is null.
 */
#include "game/lessons/HorizontalVertical/PandaSprite.h"

#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"

PandaSprite::PandaSprite(const std::string& image, const engine::Point& position, int tag,
                         HorizontalVerticalModel* model)
    : LMSprite(image, position, tag), model_(model) {}

PandaSprite::PandaSprite(const std::string& image, const engine::Point& position, HorizontalVerticalModel* model)
    : LMSprite(image, position), model_(model) {}

bool PandaSprite::touchBegan(const engine::Point& point) {
    if (model_) model_->pandaHi();
    return true;
}
