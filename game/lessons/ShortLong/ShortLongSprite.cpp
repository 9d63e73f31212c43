#include "game/lessons/ShortLong/ShortLongSprite.h"

#include "game/lessons/ShortLong/Rope.h"
#include "game/lessons/ShortLong/ShortLongModel.h"

ShortLongSprite::ShortLongSprite(const std::string& image, const engine::Point& position, int tag,
                                 ShortLongModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool ShortLongSprite::touchBegan(const engine::Point& point) {
    moved_ = false;
    monkeyAtTouch_ = getPosition();
    if (model_)
        if (Rope* rope = model_->longsope()) ropeAtTouch_ = rope->getPosition();
    if (!getTouched()) return false;
    if (state_ == kResting) {
        if (model_) model_->monkeyDongZuo();
        return false;
    }
    return true;
}

void ShortLongSprite::touchMoved(const engine::Point& point) {
    moved_ = true;
}

void ShortLongSprite::touchEnded(const engine::Point& point) {
    changeMove();
}

void ShortLongSprite::changeMove() {
    // The monkey resting after the short story keeps its touch: the ropes start a story only for a monkey whose
    // touch is on, and a rope tap stops the idle timer that would switch it on again, so the lesson would lock.
}

void ShortLongSprite::shortDown(engine::Node*) {
    if (model_) model_->panduanMonkeyDown();
}

void ShortLongSprite::longDown(engine::Node*) {
    if (model_) model_->panduanMonkeyDownLong();
}
