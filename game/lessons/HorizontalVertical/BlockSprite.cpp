/*
 * Forwards a block's touches to the model, which owns the dragging. The touched block only
 * remembers its own position and returns to it at the end.
 */
#include "game/lessons/HorizontalVertical/BlockSprite.h"

#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"

BlockSprite::BlockSprite(const std::string& image, const engine::Point& position, int tag,
                         HorizontalVerticalModel* model)
    : LMSprite(image, position, tag), model_(model) {}

BlockSprite::BlockSprite(const std::string& image, const engine::Point& position, HorizontalVerticalModel* model)
    : LMSprite(image, position), model_(model) {}

bool BlockSprite::touchBegan(const engine::Point& point) {
    if (!model_) return false;
    start_ = getPosition();
    setZOrder(99);
    model_->returnSprite(getTag());
    model_->overGuide();
    return true;
}

void BlockSprite::touchMoved(const engine::Point& point) {
    // The model moves its own sprite here; this block's position is left alone.
    if (model_) model_->moveSprite(point);
}

void BlockSprite::touchEnded(const engine::Point& point) {
    // Restored before the model is called, so it sees this block back at its start.
    setPosition(start_);
    if (model_) model_->removeOrSetSprite(this, point);
}

void BlockSprite::touchCancle(const engine::Point& point) {
    // A cancelled touch counts as a lift at that point, so the model still settles the drag.
    touchEnded(point);
}
