#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Moves by an offset. Several "By" moves on one node add up: each applies its own change on top of the others.
class MoveBy : public ActionInterval {
public:
    /// Autoreleased.
    static MoveBy* create(float duration, const Point& delta);
    MoveBy* copy() const override { return create(duration_, state_.delta); }
    MoveBy* reverse() const override { return create(duration_, -state_.delta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, const Point& delta) : ActionInterval(duration), state_{delta, {}, {}} {}
    bool lendState(ActionLane& lane) override { return lend(lane, state_); }
    struct State {
        Point delta, start, previous;
        void apply(Node* target, float t);
    };
    State state_;
};

/// Moves to a position; ends exactly there.
class MoveTo : public ActionInterval {
public:
    /// Autoreleased.
    static MoveTo* create(float duration, const Point& position);
    MoveTo* copy() const override { return create(duration_, state_.end); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool lendState(ActionLane& lane) override { return lend(lane, state_); }

private:
    MoveTo(float duration, const Point& position) : ActionInterval(duration), state_{position, {}} {}
    struct State {
        Point end, start;
        void apply(Node* target, float t);
    };
    State state_;
};

/// Parabolic jumps over an offset; adds up with other "By" moves.
class JumpBy : public ActionInterval {
public:
    /// Autoreleased. `height` in points above the straight line, `jumps` at least 1.
    static JumpBy* create(float duration, const Point& delta, float height, unsigned jumps);
    JumpBy* copy() const override { return create(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, const Point& delta, float height, unsigned jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
    Point offsetAt(float t) const;
    Point delta_;
    float height_;
    unsigned jumps_;
    Point start_;
    Point previous_;
};

/// Parabolic jumps to a position; ends exactly there.
class JumpTo : public JumpBy {
public:
    /// Autoreleased.
    static JumpTo* create(float duration, const Point& position, float height, unsigned jumps);
    JumpTo* copy() const override { return create(duration_, end_, height_, jumps_); }
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    JumpTo(float duration, const Point& position, float height, unsigned jumps)
        : JumpBy(duration, Point(), height, jumps), end_(position) {}
    Point end_;
};

/// Cubic Bézier curve: two control points and the end point.
struct BezierConfig {
    Point endPosition;
    Point controlPoint_1;
    Point controlPoint_2;
};

/// Follows a curve given relative to the start; adds up with other "By" moves.
class BezierBy : public ActionInterval {
public:
    /// Autoreleased.
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* copy() const override { return create(duration_, config_); }
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}
    BezierConfig config_;
    BezierConfig relative_;
    Point start_;
    Point previous_;
};

/// Follows a curve given in the parent's space; ends exactly at its end point.
class BezierTo : public BezierBy {
public:
    /// Autoreleased.
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* copy() const override { return create(duration_, absolute_); }
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}
    BezierConfig absolute_;
};

/// Scales to a factor; ends exactly there.
class ScaleTo : public ActionInterval {
public:
    /// Autoreleased.
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* copy() const override { return create(duration_, state_.endX, state_.endY); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float x, float y) : ActionInterval(duration), state_{x, y, 1, 1} {}
    bool lendState(ActionLane& lane) override { return lend(lane, state_); }
    struct State {
        float endX, endY;
        float startX, startY;
        void apply(Node* target, float t);
    };
    State state_;
};

/// Multiplies the scale by a factor.
class ScaleBy : public ScaleTo {
public:
    /// Autoreleased.
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* copy() const override { return create(duration_, factorX_, factorY_); }
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), factorX_(x), factorY_(y) {}
    float factorX_, factorY_;
};

/// Turns to an angle (degrees, clockwise) the short way round; ends with the rotation exactly at the angle.
class RotateTo : public ActionInterval {
public:
    /// Autoreleased.
    static RotateTo* create(float duration, float degrees);
    RotateTo* copy() const override { return create(duration_, state_.end); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool lendState(ActionLane& lane) override { return lend(lane, state_); }

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), state_{degrees, 0, 0} {}
    struct State {
        float end, start, delta;
        void apply(Node* target, float t);
    };
    State state_;
};

/// Turns by an angle (degrees, clockwise); adds up with other turns.
class RotateBy : public ActionInterval {
public:
    /// Autoreleased.
    static RotateBy* create(float duration, float degrees);
    RotateBy* copy() const override { return create(duration_, state_.delta); }
    RotateBy* reverse() const override { return create(duration_, -state_.delta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool lendState(ActionLane& lane) override { return lend(lane, state_); }

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), state_{degrees, 0, 0} {}
    struct State {
        float delta, start, previous;
        void apply(Node* target, float t);
    };
    State state_;
};

} // namespace engine
