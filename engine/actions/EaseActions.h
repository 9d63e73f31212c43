#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Runs an inner action with its time reshaped. Retains the inner action.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    ActionInterval* inner_;
};

/// Slow start: t^rate.
class EaseIn : public ActionEase {
public:
    /// Autoreleased.
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* copy() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;

private:
    EaseIn(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
    float rate_;
};

/// Slow end: t^(1/rate).
class EaseOut : public ActionEase {
public:
    /// Autoreleased.
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* copy() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;

private:
    EaseOut(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
    float rate_;
};

/// Slow start and end.
class EaseInOut : public ActionEase {
public:
    /// Autoreleased.
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* copy() const override;
    EaseInOut* reverse() const override;

protected:
    float ease(float t) const override;

private:
    EaseInOut(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate) {}
    float rate_;
};

/// Pulls back a little before it starts.
class EaseBackIn : public ActionEase {
public:
    /// Autoreleased.
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* copy() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;

private:
    explicit EaseBackIn(ActionInterval* inner) : ActionEase(inner) {}
};

/// Overshoots a little and settles back at the end.
class EaseBackOut : public ActionEase {
public:
    /// Autoreleased.
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* copy() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;

private:
    explicit EaseBackOut(ActionInterval* inner) : ActionEase(inner) {}
};

} // namespace engine
