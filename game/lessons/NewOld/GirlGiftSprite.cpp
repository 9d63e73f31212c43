/*
 * Reports a touched gift to the model, passing itself along, since the model reads the tag to
 * choose the accessory and sets the given flag.
 */
#include "game/lessons/NewOld/GirlGiftSprite.h"

#include "game/lessons/NewOld/NewOldModel.h"

GirlGiftSprite::GirlGiftSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model)
    : LMSprite(image, position, tag), model_(model) {}

GirlGiftSprite::GirlGiftSprite(const std::string& image, const engine::Point& position, NewOldModel* model)
    : LMSprite(image, position), model_(model) {}

bool GirlGiftSprite::touchBegan(const engine::Point& point) {
    if (model_) model_->girlGiftEvent(this);
    return true;
}
