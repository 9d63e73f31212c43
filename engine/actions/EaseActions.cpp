/*
 * Reshapes the progress of a wrapped action: the base class passes start, stop and update on to an
 * inner action it retains, and a subclass supplies the curve applied on the way. Reversing wraps
 * the inner action's reverse in the opposite curve, or yields null when there is none. The two
 * Back curves leave the range 0 to 1, so the inner action has to cope with such values.
 */
#include "engine/actions/EaseActions.h"

#include <cassert>
#include <cmath>

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;

} // namespace

// The duration is read from inner at once, so it must not be null; the create functions check that
// first.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
    setHotPart(inner_);
}

ActionEase::~ActionEase() {
    inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, whose rounding could miss 1: actions such as MoveTo land exactly
    // on their goal only when t equals 1.
    inner_->update(t == 1 ? 1 : ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return autoreleased(new EaseIn(action, rate));
}
EaseIn* EaseIn::copy() const {
    return create(inner_->copy(), rate_);
}
ActionInterval* EaseIn::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? EaseOut::create(reversed, rate_) : nullptr;
}
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return autoreleased(new EaseOut(action, rate));
}
EaseOut* EaseOut::copy() const {
    return create(inner_->copy(), rate_);
}
ActionInterval* EaseOut::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? EaseIn::create(reversed, rate_) : nullptr;
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return autoreleased(new EaseInOut(action, rate));
}
EaseInOut* EaseInOut::copy() const {
    return create(inner_->copy(), rate_);
}
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? create(reversed, rate_) : nullptr;
}
// Two power curves at half height, the second one mirrored. With rate 2, 0.25 gives 0.5 * 0.5^2 =
// 0.125 and 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2 - t, rate_);
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBackIn(action));
}
EaseBackIn* EaseBackIn::copy() const {
    return create(inner_->copy());
}
ActionInterval* EaseBackIn::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? EaseBackOut::create(reversed) : nullptr;
}
float EaseBackIn::ease(float t) const {
    // Negative until t reaches about 0.63, which is the pull back: 0.5 gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBackOut(action));
}
EaseBackOut* EaseBackOut::copy() const {
    return create(inner_->copy());
}
ActionInterval* EaseBackOut::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? EaseBackIn::create(reversed) : nullptr;
}
float EaseBackOut::ease(float t) const {
    t -= 1;
    // Mirror of EaseBackIn, 1 - f(1 - t): 0.5 gives about 1.088, past the goal.
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

} // namespace engine
