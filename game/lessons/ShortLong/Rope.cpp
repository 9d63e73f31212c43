/*
 * A tap on a long or short rope sends the lesson's monkey to it. The tag picks the rope kind, the
 * monkey's touched flag and state decide whether it may go, and the model makes the move. Once a
 * move starts, the tapped rope and both hanging ropes stop taking touches.
 */
#include "game/lessons/ShortLong/Rope.h"

#include "engine/actions/TransformActions.h"
#include "game/lessons/ShortLong/ShortLongModel.h"
#include "game/lessons/ShortLong/ShortLongSprite.h"

namespace {
constexpr float kBackTime = 0.3f;
} // namespace

Rope::Rope(const std::string& image, const engine::Point& position, int tag, ShortLongModel* model)
    : LMSprite(image, position, tag), model_(model) {}

void Rope::onEnter() {
    LMSprite::onEnter();
    setTouchEnabled(true, getTouchPriority());
}

// Returns true on each path, even when the monkey is missing, not touched or already on this kind
// of rope.
bool Rope::touchBegan(const engine::Point& point) {
    if (!model_) return true;
    model_->stopCount();
    ShortLongSprite* monkey = model_->monkey();
    const int tag = getTag();
    const bool monkeyFree = monkey && monkey->getTouched();
    const bool longRope = tag == ShortLongModel::kLongRopeTag || tag == ShortLongModel::kHangingLongTag;
    const bool shortRope = tag == ShortLongModel::kShortRopeTag || tag == ShortLongModel::kHangingShortTag;
    if (longRope && monkeyFree && monkey->getState() != ShortLongSprite::kOnLongRope) {
        setTouchEnabled(false, getTouchPriority());
        Rope* hanging = model_->longsope();
        // A hanging rope at vertical scale 0.6 grows back to 1 over 0.3 seconds with its sound;
        // one already at 1 skips both.
        if (hanging && hanging->getScaleY() < 1) {
            hanging->runAction(engine::ScaleTo::create(kBackTime, 1.0f));
            model_->rope_seca_mp3();
        }
        model_->longxixian();
        model_->monkeyToLongRope();
        closeTouch();
    } else if (shortRope && monkeyFree && monkey->getState() != ShortLongSprite::kOnShortRope) {
        setTouchEnabled(false, getTouchPriority());
        Rope* hanging = model_->shortsope();
        if (hanging && hanging->getScaleY() < 1) {
            hanging->runAction(engine::ScaleTo::create(kBackTime, 1.0f));
            model_->rope_seca_mp3();
        }
        model_->shortxixian();
        model_->monkeyToShortRope();
        closeTouch();
    }
    return true;
}

void Rope::touchEnded(const engine::Point& point) {
    endPush();
}

// Covers the hanging ropes, since the tapped one may be a different object.
void Rope::closeTouch() {
    if (!model_) return;
    for (Rope* hanging : {model_->longsope(), model_->shortsope()})
        if (hanging) hanging->setTouchEnabled(false, hanging->getTouchPriority());
}

void Rope::endPush() {
    runAction(engine::ScaleTo::create(kBackTime, 1.0f));
}
