/*
 * Turns a touch on the lamp into one of two model calls, chosen by a flag that this class stores
 * but does not change itself.
 */
#include "game/lessons/MagicLamp/MagicSprite.h"

#include "game/lessons/MagicLamp/MagicLampModel.h"

MagicSprite::MagicSprite(const std::string& image, const engine::Point& position, int tag, MagicLampModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool MagicSprite::touchBegan(const engine::Point& point) {
    if (model_) {
        if (out_)
            model_->lampBright(this);
        else
            model_->lampExciting(this);
    }
    return true;
}
