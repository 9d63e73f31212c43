/*
 * Passes a touch on either box part to the model's one toggle, without telling it which part was
 * hit, and claims the touch regardless.
 */
#include "game/lessons/NewOld/BoxGiftSprite.h"

#include "game/lessons/NewOld/NewOldModel.h"

BoxGiftSprite::BoxGiftSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model)
    : LMSprite(image, position, tag), model_(model) {}

BoxGiftSprite::BoxGiftSprite(const std::string& image, const engine::Point& position, NewOldModel* model)
    : LMSprite(image, position), model_(model) {}

bool BoxGiftSprite::touchBegan(const engine::Point& point) {
    if (model_) model_->openBox();
    return true;
}
