/*
 * Tells a tap from a drag and asks the model to dress the panda: a tap does so at once, a drag
 * only if it is released over the panda.
 */
#include "game/lessons/NewOld/ClothSprite.h"

#include "game/lessons/NewOld/NewOldModel.h"

#include <cmath>

namespace {
// A finger that stays within this many points of the garment along both axes does not move it.
constexpr float kMoveSlack = 30;
} // namespace

ClothSprite::ClothSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model)
    : LMSprite(image, position, tag), model_(model) {}

ClothSprite::ClothSprite(const std::string& image, const engine::Point& position, NewOldModel* model)
    : LMSprite(image, position), model_(model) {}

bool ClothSprite::touchBegan(const engine::Point& point) {
    startPoint_ = getPosition();
    setZOrder(99);
    clicked_ = true;
    return true;
}

void ClothSprite::touchMoved(const engine::Point& point) {
    const engine::Point& at = getPosition();
    // Measured from where the garment stands now: at x 100, a finger at 125 leaves it, one at 131
    // takes it along.
    if (std::fabs(point.x - at.x) > kMoveSlack || std::fabs(point.y - at.y) > kMoveSlack) {
        clicked_ = false;
        setPosition(point);
    }
}

void ClothSprite::touchEnded(const engine::Point& point) {
    // Sent home first, so a refused drop and a later reappearance both find it there.
    setPosition(startPoint_);
    if (!model_) return;
    if (!clicked_ && !model_->stateForCheck(this, point, getTag())) return;
    model_->changePanda(this);
}
