/*
 * Turns touches on a quilt into a choice for the model. A press speaks the word, and the release
 * counts as a tap or a drag depending on how far the finger strayed. A chosen quilt stops taking
 * touches and goes through setInitState(), while a missed drop returns to start_.
 */
#include "game/lessons/ThickThin/QuiltSprite.h"

#include "game/lessons/ThickThin/ThickThinModel.h"

#include <cmath>

QuiltSprite::QuiltSprite(const std::string& image, const engine::Point& position, int tag, ThickThinModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool QuiltSprite::touchBegan(const engine::Point& point) {
    if (!model_) return false;
    model_->stopPrompt();
    tap_ = true;
    start_ = getPosition();
    setZOrder(99);
    model_->buttonSound();
    if (getTag() == 1)
        model_->sound1();
    else
        model_->sound2();
    return true;
}

void QuiltSprite::touchMoved(const engine::Point& point) {
    const engine::Point& at = getPosition();
    // Measured from the quilt's position on each axis: at x 100, a finger at 130 is still a tap,
    // at 131 a drag.
    if (std::fabs(point.x - at.x) > kDragThreshold || std::fabs(point.y - at.y) > kDragThreshold) {
        tap_ = false;
        setPosition(point);
    }
}

void QuiltSprite::touchEnded(const engine::Point& point) {
    if (!model_) return;
    if (tap_) {
        setTouchEnabled(false, getTouchPriority());
        model_->pandaStateChoose(getTag());
        model_->setInitState(this);
    } else if (model_->check(this, point)) {
        setTouchEnabled(false, getTouchPriority());
        model_->setInitState(this);
    } else {
        setPosition(start_);
    }
}

void QuiltSprite::touchCancle(const engine::Point& point) {
    touchEnded(point);
}
