/*
 * Translates touches into lesson steps: the match reacts to the first contact, while a food is
 * dragged and then handed to the model. The model decides whether a drag may start and where it
 * ends.
 */
#include "game/lessons/Eat/EatSprite.h"

#include "game/lessons/Eat/EatModel.h"

EatSprite::EatSprite(const std::string& image, const engine::Point& position, int tag, Kind kind, EatModel* model)
    : LMSprite(image, position, tag), kind_(kind), home_(position), model_(model) {}

bool EatSprite::touchBegan(const engine::Point& point) {
    if (!model_) return false;
    if (kind_ == kMatch) {
        model_->strikeMatch(this);
        return false;
    }
    if (!isVisible() || !model_->canTakeFood() || numberOfRunningActions() > 0) return false;
    // Keeps the grip point: a food at (100, 50) touched at (90, 40) stores (10, 10), so a finger
    // at (200, 100) puts it at (210, 110).
    grabOffset_ = getPosition() - point;
    model_->pickUp(this);
    return true;
}

void EatSprite::touchMoved(const engine::Point& point) {
    if (kind_ == kFood) setPosition(point + grabOffset_);
}

void EatSprite::touchEnded(const engine::Point& point) {
    if (kind_ != kFood || !model_) return;
    setPosition(point + grabOffset_);
    model_->dropFood(this);
}

void EatSprite::touchCancle(const engine::Point& point) {
    if (kind_ != kFood || !model_) return;
    // A cancelled drag is never a bite, even over the girl.
    model_->returnFood(this);
}
