/*
 * Drags a small door with the finger and reports each stage to the borrowed model, which swaps the
 * picture, blinks the outline and judges the drop.
 */
#include "game/lessons/WidthNarrow/DoorSprite.h"

#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

DoorSprite::DoorSprite(const std::string& image, const engine::Point& position, int tag, WidthNarrowModel* model)
    : LMSprite(image, position, tag), model_(model) {}

DoorSprite::DoorSprite(const std::string& image, const engine::Point& position, WidthNarrowModel* model)
    : LMSprite(image, position), model_(model) {}

bool DoorSprite::touchBegan(const engine::Point& point) {
    startPoint_ = getPosition();
    setZOrder(99);
    if (model_) model_->normalDoor(this);
    return true;
}

void DoorSprite::touchMoved(const engine::Point& point) {
    setPosition(point);
    if (model_) model_->prompt(this, point);
}

// The door goes home first; fixDoor runs last because it may take the door out of the view.
void DoorSprite::touchEnded(const engine::Point& point) {
    setPosition(startPoint_);
    if (!model_) return;
    model_->overPrompt(this);
    model_->backSmallDoor(this);
    model_->fixDoor(this, point);
}
