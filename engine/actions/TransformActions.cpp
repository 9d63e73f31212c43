/*
 * Moves, jumps, curves, scales and turns a node over time: startWithTarget records where the node
 * stands, and update computes the value for progress t from that record, so starting must come
 * first. The "To" actions head for a fixed goal and overwrite what others did in between, while
 * most "By" actions first fold outside changes into their start. ScaleBy is the exception: it
 * fixes its goal when started and then runs as a ScaleTo.
 */
#include "engine/actions/TransformActions.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

namespace {
Point bezierAt(const BezierConfig& c, float t) {
    // The start point is the origin, so its term drops out.
    float u = 1 - t;
    // Weights of the two control points and the end. At t = 0.5 they are 0.375, 0.375 and 0.125;
    // at t = 1 just the end is left, with weight 1.
    float b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return {b * c.controlPoint_1.x + d * c.controlPoint_2.x + e * c.endPosition.x,
            b * c.controlPoint_1.y + d * c.controlPoint_2.y + e * c.endPosition.y};
}
} // namespace

// MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    state_.start = state_.previous = target->getPosition();
}

void MoveBy::update(float t) {
    // A lent state is settled before state_ is used below; the other lendable actions keep this
    // order.
    if (isLent()) settleLane();
    if (target_) state_.apply(target_, t);
}

// With delta 100, t = 0.5 puts the node at 50; if another action then shifts it to 60, start
// becomes 10 and t = 1 gives 110.
void MoveBy::State::apply(Node* target, float t) {
    // Whatever moved the node since our last update (another move) is kept.
    start = start + (target->getPosition() - previous);
    Point position = start + delta * t;
    // Recorded before the setter runs, since the state may move during it (see Action::lend).
    previous = position;
    target->setPosition(position);
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    state_.start = target->getPosition();
}

void MoveTo::update(float t) {
    if (isLent()) settleLane();
    if (target_) state_.apply(target_, t);
}

void MoveTo::State::apply(Node* target, float t) {
    // At t = 1 the goal is assigned as is, because start + (end - start) can round to a
    // neighbouring value.
    target->setPosition(t == 1 ? end : start + (end - start) * t);
}

// JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned jumps) {
    // With 0 jumps the phase would stay 0 and the node would slide without an arc.
    return autoreleased(new JumpBy(duration, delta, height, jumps == 0 ? 1 : jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// A jump is the parabola 4p(1 - p), which peaks at 1 for p = 0.5. With 2 jumps and height 40, t =
// 0.25 is 40 above the line; at t = 0.5 and t = 1 the phase wraps to 0, back on the line.
Point JumpBy::offsetAt(float t) const {
    float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = height_ * 4 * phase * (1 - phase) + delta_.y * t;
    return {delta_.x * t, y};
}

void JumpBy::update(float t) {
    if (!target_) return;
    start_ = start_ + (target_->getPosition() - previous_);
    Point position = start_ + offsetAt(t);
    target_->setPosition(position);
    previous_ = position;
}

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps == 0 ? 1 : jumps));
}

JumpTo* JumpTo::reverse() const {
    log("ACTION: JumpTo has no reverse");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Depends on where the node stands, so it is worked out at each start and replaces the zero
    // offset from the constructor.
    delta_ = end_ - target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(end_);
        previous_ = end_;
        return;
    }
    target_->setPosition(start_ + offsetAt(t));
    previous_ = target_->getPosition();
}

// BezierBy / BezierTo

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return autoreleased(new BezierBy(duration, config));
}

// The same curve walked backwards: the control points swap, and all points are taken from the old
// end. End (10, 0) with controls (2, 5) and (8, 5) becomes end (-10, 0) with (-2, 5) and (-8, 5).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -config_.endPosition;
    r.controlPoint_1 = config_.controlPoint_2 - config_.endPosition;
    r.controlPoint_2 = config_.controlPoint_1 - config_.endPosition;
    return create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    relative_ = config_;
}

void BezierBy::update(float t) {
    if (!target_) return;
    start_ = start_ + (target_->getPosition() - previous_);
    Point position = start_ + bezierAt(relative_, t);
    target_->setPosition(position);
    previous_ = position;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return autoreleased(new BezierTo(duration, config));
}

BezierTo* BezierTo::reverse() const {
    log("ACTION: BezierTo has no reverse");
    return nullptr;
}

void BezierTo::startWithTarget(Node* target) {
    // Must come first: it fills relative_ from config_, which holds absolute points here, and the
    // lines below overwrite that.
    BezierBy::startWithTarget(target);
    Point from = target->getPosition();
    relative_.endPosition = absolute_.endPosition - from;
    relative_.controlPoint_1 = absolute_.controlPoint_1 - from;
    relative_.controlPoint_2 = absolute_.controlPoint_2 - from;
}

void BezierTo::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(absolute_.endPosition);
        previous_ = absolute_.endPosition;
        return;
    }
    target_->setPosition(start_ + bezierAt(relative_, t));
    previous_ = target_->getPosition();
}

// ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    state_.startX = target->getScaleX();
    state_.startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (isLent()) settleLane();
    if (target_) state_.apply(target_, t);
}

void ScaleTo::State::apply(Node* target, float t) {
    // Both values first: the state may move during a setter (see Action::lend).
    const float x = t == 1 ? endX : startX + (endX - startX) * t;
    const float y = t == 1 ? endY : startY + (endY - startY) * t;
    target->setScaleX(x);
    target->setScaleY(y);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleBy(duration, scaleX, scaleY));
}

ScaleBy* ScaleBy::reverse() const {
    if (factorX_ == 0 || factorY_ == 0) {
        log("ACTION: ScaleBy by 0 has no reverse");
        return nullptr;
    }
    return create(duration_, 1 / factorX_, 1 / factorY_);
}

// Start scale 2 with factor 3 gives goal 6. The factors have their own fields because the end
// values are overwritten here, while copy and reverse need the originals.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    state_.endX = state_.startX * factorX_;
    state_.endY = state_.startY * factorY_;
}

// RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    state_.start = std::fmod(target->getRotation(), 360.f);
    // From 350 to 10 the difference is -340, so a full turn is added and the node turns by 20
    // towards 370; at t = 1 apply then sets the goal, 10, itself.
    state_.delta = std::fmod(state_.end, 360.f) - state_.start;
    if (state_.delta > 180) state_.delta -= 360;
    if (state_.delta < -180) state_.delta += 360;
}

void RotateTo::update(float t) {
    if (isLent()) settleLane();
    if (target_) state_.apply(target_, t);
}

void RotateTo::State::apply(Node* target, float t) {
    target->setRotation(t == 1 ? end : start + delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    state_.start = state_.previous = target->getRotation();
}

void RotateBy::update(float t) {
    if (isLent()) settleLane();
    if (target_) state_.apply(target_, t);
}

void RotateBy::State::apply(Node* target, float t) {
    // Folds in turns made by others, as MoveBy does with moves.
    start += target->getRotation() - previous;
    float rotation = start + delta * t;
    previous = rotation;
    target->setRotation(rotation);
}

} // namespace engine
