/*
 * Turns the progress t of an interval action into the opacity, colour or visibility of its target
 * node. Start values that depend on the node are read in startWithTarget, so update must come
 * after it. Fades and tints share one interpolation helper, while blinking only compares t with
 * time slices.
 */
#include "engine/actions/ColorActions.h"

#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

namespace {
uint8_t mix(uint8_t from, uint8_t to, float t) {
    // Worked out in float, because t may lie outside 0 to 1 and the clamp below must see the
    // overshoot before the cast: 200 to 100 at t 0.25 gives 175, at t 2.5 it gives -50, stored as
    // 0.
    float value = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, value))));
}
} // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, 0, opacity, true));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (fromCurrent_) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(t == 1 ? to_ : mix(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}
ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}
ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return autoreleased(new TintTo(duration, Color3B(red, green, blue)));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(t == 1 ? to_ : Color3B(mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)));
}

Blink* Blink::create(float duration, unsigned blinks) {
    return autoreleased(new Blink(duration, blinks));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    // Without this, a stop during a hidden half would leave the node invisible.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_ || blinks_ == 0) return;
    // Each blink is a hidden half followed by a shown half.
    float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: t 0.6 gives 0.1, hidden; t 0.8 gives 0.3, shown.
    float within = std::fmod(t, slice);
    target_->setVisible(t >= 1 ? wasVisible_ : within > slice / 2);
}

} // namespace engine
