#pragma once

#include "engine/actions/Action.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

class Array;

/// Waits.
class DelayTime : public ActionInterval {
public:
    /// Autoreleased.
    static DelayTime* create(float duration);
    DelayTime* copy() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }

private:
    using ActionInterval::ActionInterval;
};

/// Runs its actions one after another. Each action starts when the one before it has ended (so its start values
/// are taken then), instant actions run exactly once, and every action gets update(1) before the next starts,
/// also when one frame jumps over several of them. Retains its actions.
class Sequence : public ActionInterval {
public:
    /// Autoreleased. `Sequence::create(a, b, c)`; null entries are skipped.
    template <class... Actions> static Sequence* create(Actions*... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    /// The array's elements must be finite-time actions.
    static Sequence* createWithArray(const Array* actions);
    ~Sequence() override;

    Sequence* copy() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// Built on the first call.
    const std::vector<FiniteTimeAction*>& getActions() const;

protected:
    /// The current part, while the time stays inside it.
    bool lanePart(ActionLane& lane) override;
    void leavePart(float t) override { updateParts(t); }

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    /// After the actions in their block.
    double* ends() const { return reinterpret_cast<double*>(actions_ + count_); }
    double startOf(size_t index) const { return index == 0 ? 0 : ends()[index - 1]; }
    void setCurrent(long index);
    void updateParts(float t);
    /// The frames that leave the current action.
    __attribute__((noinline)) void advance(double now);

    // The current action and its span, then the actions, in one cache line after the interval's fields: a frame
    // inside one action, or one that moves to the next, reads no other line of the sequence's own.
    FiniteTimeAction* currentAction_ = nullptr;
    double currentStart_ = 0, currentEnd_ = 0, currentInverse_ = 0;
    // The actions and their end times, in one pool block (count_ pointers, then count_ ends).
    size_t count_ = 0;
    // Index of the action started and not yet finished; -1 before the first starts.
    int current_ = -1;
    float currentDuration_ = 0;
    FiniteTimeAction** actions_ = nullptr;
    mutable std::vector<FiniteTimeAction*> actionList_;
};

/// Runs its actions side by side; lasts as long as the longest. Retains its actions.
class Spawn : public ActionInterval {
public:
    /// Autoreleased. `Spawn::create(a, b)`; null entries are skipped.
    template <class... Actions> static Spawn* create(Actions*... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(const Array* actions);
    ~Spawn() override;

    Spawn* copy() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

/// Runs an action `times` times in a row. Retains the action.
class Repeat : public ActionInterval {
public:
    /// Autoreleased.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* copy() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned finished_ = 0;
};

/// Runs an action again and again; never done. Time left over at the end of a round goes into the next one.
/// Retains the action.
class RepeatForever : public Action {
public:
    /// Autoreleased.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* copy() const override;
    /// Autoreleased; null when the inner action has no reverse.
    RepeatForever* reverse() const;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    /// Until a round ends, a step is the inner action's step.
    ActionInterval* laneClock() override { return inner_; }
    void finishStep() override {
        if (inner_->isDone()) nextRounds();
    }

private:
    explicit RepeatForever(ActionInterval* action);
    /// The inner action ended: starts it again, as often as the time left asks.
    __attribute__((noinline)) void nextRounds();
    ActionInterval* inner_;
};

} // namespace engine
