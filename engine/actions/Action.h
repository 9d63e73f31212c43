#pragma once

#include "engine/actions/ActionLane.h"
#include "engine/actions/ActionPool.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <new>
#include <type_traits>

namespace engine {

class ActionInterval;
class Node;

/// Something that changes a node over time. create() functions return autoreleased actions; copy() and
/// reverse() return new autoreleased actions. An action runs on one node at a time.
///
/// An action that finishes gets update(1) (so it ends exactly at its target value), then stop(). An action
/// stopped early (stopAction, stopAllActions, cleanup) leaves the node as it is and gets no stop().
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Every action lives in the action pool.
    static void* operator new(size_t size) { return ActionPool::allocate(size); }
    static void operator delete(void* block, size_t size) { ActionPool::deallocate(block, size); }
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, size_t, std::align_val_t alignment) {
        ::operator delete(block, alignment);
    }

    /// A new autoreleased action like this one, not running.
    virtual Action* copy() const = 0;
    virtual bool isDone() const { return true; }
    /// Called by the action manager when the action starts on the node; records the start values.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt) {}
    /// Sets the state at time fraction t (0 to 1; eases may pass values outside).
    virtual void update(float t) {}

    /// Not retained by the action; the action manager retains it while the action runs.
    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// True while the action manager keeps this interval's clock in its own record (see ActionManager); every
    /// call of the interval works as ever.
    bool isLent() const { return lent_; }

protected:
    /// Composites name the part their next step goes to first, so the action manager can ask for its memory early.
    void setHotPart(Action* part) { hotPart_ = part; }
    /// For actions that never end by themselves (isDone() always false), so the manager need not ask after a step.
    void setEndless() { endless_ = true; }
    /// The interval whose step a step of this action comes down to while that interval is not done; null when
    /// none is.
    virtual ActionInterval* laneClock() { return nullptr; }
    /// What a step does after its clock's step; the manager calls it for a frame it ran from a lane, when the
    /// clock was settled during that frame.
    virtual void finishStep() {}
    /// For a part whose update is `State::apply(target, t)` over a state_ of its own: lends the state to the lane
    /// (lend(lane, state_)), so the manager runs those frames on its copy. apply() touches the state only before
    /// its node's setters: a setter may run any code, and the manager's copy may move meanwhile.
    virtual bool lendState(ActionLane& lane) { return false; }
    template <class State> static bool lend(ActionLane& lane, State& state) {
        static_assert(sizeof(State) <= ActionLane::kStateBytes && std::is_trivially_copyable_v<State>,
                      "a lent state is a few plain bytes");
        lane.apply = [](void* bytes, Node* target, float t) { static_cast<State*>(bytes)->apply(target, t); };
        lane.state = &state;
        lane.stateSize = sizeof(State);
        return true;
    }
    /// Hands the clock (or the lent state) back from the action manager.
    void settleLane() const;

private:
    friend class ActionManager;
    // Declared first: it fills the room Ref leaves.
    int tag_ = kInvalidTag;

protected:
    Node* target_ = nullptr;

private:
    Action* hotPart_ = nullptr;

protected:
    Node* originalTarget_ = nullptr;

private:
    bool running_ = false;
    bool endless_ = false;
    bool lent_ = false;
};

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) {
        if (isLent()) settleLane();
        duration_ = seconds;
    }
    FiniteTimeAction* copy() const override = 0;
    /// The action played backwards, autoreleased; null (with one log line) for actions that have none.
    virtual FiniteTimeAction* reverse() const;

protected:
    float duration_ = 0;
};

/// An action spread over its duration. Done when the time stepped reaches the duration (within a microsecond);
/// a duration of 0 is done at its first step.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* copy() const override = 0;
    ActionInterval* reverse() const override;
    bool isDone() const final {
        if (isLent()) settleLane();
        return elapsed_ + kTimeTolerance >= duration_;
    }
    void startWithTarget(Node* target) override;
    void step(float dt) final {
        if (isLent()) settleLane();
        elapsed_ += dt;
        if (isDone()) {
            update(1.0f);
            return;
        }
        // A multiplication in place of a division; the inverse follows any change of the duration.
        update(static_cast<float>(elapsed_ * inverse()));
    }
    /// Seconds stepped since the start.
    double getElapsed() const {
        if (isLent()) settleLane();
        return elapsed_;
    }

protected:
    static constexpr double kTimeTolerance = 1e-6;
    explicit ActionInterval(float duration) { duration_ = duration; }
    ActionInterval* laneClock() override { return this; }
    /// Fills the lane's part for the frames to come: this interval itself, unless a subclass knows better.
    /// False when the frames to come need the full step.
    virtual bool lanePart(ActionLane& lane);
    /// The update of a lane's frame whose time left the lane's part, made with the clock still lent (the manager
    /// has moved it on already). Only intervals whose lanePart() names a part of their own get it.
    virtual void leavePart(float t) { update(t); }
    double elapsed_ = 0;

private:
    friend class ActionManager;
    /// The inverse of the duration, worked out again when the duration changed.
    double inverse() {
        if (inverseOf_ != duration_) {
            inverseOf_ = duration_;
            inverse_ = 1.0 / duration_;
        }
        return inverse_;
    }
    double inverse_ = 0;
    float inverseOf_ = 0;
};

/// An action that happens at once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* copy() const override = 0;
    ActionInstant* reverse() const override { return copy(); }
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    bool done_ = false;
};

/// Helper for create(): autoreleases the new action and answers it.
template <class T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

} // namespace engine
