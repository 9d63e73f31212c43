/*
 * Turns holding and letting go of the pump handle into growth steps for the model's balloon. A
 * touch schedules pushDown, which squashes the handle a little more on each stroke. Lifting the
 * finger schedules pushDown1, whose closing tick stops both schedules. sprung_ and released_ tell
 * the two endings apart, so a handle that sprang back by itself gets no release ticks.
 */
#include "game/lessons/DeIncrease/Inflator.h"

#include "engine/actions/TransformActions.h"
#include "framework/resource/LMSound.h"
#include "game/lessons/DeIncrease/DeIncreaseModel.h"

namespace {
constexpr float kPressInterval = 1.0f / 60;
constexpr float kPressStep = 1.0f / 12;
constexpr float kPressGrowth = 1.0f / 30;
constexpr float kReleaseInterval = 0.02f;
constexpr float kReleaseGrowth = 0.026666667f;
constexpr float kReleaseTime = 0.125f;
constexpr float kSpringTime = 0.3f;
// Below this vertical scale the held handle springs back by itself.
constexpr float kLowestScale = 0.2f;
} // namespace

Inflator::Inflator(const std::string& image, const engine::Point& position, int tag, DeIncreaseModel* model)
    : LMSprite(image, position, tag), model_(model) {}

bool Inflator::touchBegan(const engine::Point& point) {
    pressAmount_ = 0;
    schedule(engine::selector(this, &Inflator::pushDown), kPressInterval);
    return true;
}

void Inflator::touchEnded(const engine::Point& point) {
    if (sprung_ == 1) {
        sprung_ = 0;
        return;
    }
    released_ = 1;
    endPush();
}

void Inflator::pushDown(float dt) {
    // From a fresh press, ten strokes bring the scale to 1 - 10/12, about 0.17; the eleventh tick
    // finds it below 0.2 and springs back instead.
    pressAmount_ += kPressStep;
    if (getScaleY() < kLowestScale) {
        unschedule(engine::selector(this, &Inflator::pushDown));
        runAction(engine::ScaleTo::create(kSpringTime, 1.0f));
        sprung_ = 1;
        return;
    }
    // No stroke while the handle springs back from a release.
    if (released_ == 1) return;
    lorimat::LMSound::getInstance()->playEffect("sounds/in_decrease/daqi.mp3");
    if (model_) model_->scaleBallon(kPressGrowth);
    setScaleY(1 - pressAmount_);
}

void Inflator::endPush() {
    runAction(engine::ScaleTo::create(kSpringTime, 1.0f));
    // pushDown is still scheduled at this point; released_ blocks its strokes until pushDown1
    // removes it.
    schedule(engine::selector(this, &Inflator::pushDown1), kReleaseInterval);
    sprung_ = 0;
}

void Inflator::pushDown1(float dt) {
    // Counted from 0, the ticks at 0 to 0.12 pass and the eighth, at 0.14, closes the release, yet
    // still grows the balloon.
    if (tickTime_ > kReleaseTime) {
        unschedule(engine::selector(this, &Inflator::pushDown));
        unschedule(engine::selector(this, &Inflator::pushDown1));
        released_ = 0;
        sprung_ = 0;
        tickTime_ = 0;
    }
    if (model_) model_->scaleBallon(kReleaseGrowth);
    tickTime_ += kReleaseInterval;
}
