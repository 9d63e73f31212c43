/*
 * Combines actions into larger ones by mapping the time of the whole onto its parts. Sequence
 * finds the part whose span holds the current time, Spawn scales the time for each part, Repeat
 * counts rounds by progress, and RepeatForever steps its inner action and restarts it. Parts are
 * retained on construction and released in the destructor. In the first three, a part that reaches
 * its end gets update(1) and then stop(), and the composite records this so that its own stop()
 * does not stop that part again.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The constructors retain each entry unchecked, so nulls have to be gone before they run.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* action : actions)
        if (action) result.push_back(action);
    return result;
}

std::vector<FiniteTimeAction*> fromArray(const Array* array) {
    std::vector<FiniteTimeAction*> result;
    if (!array) return result;
    for (Ref* object : *array) {
        auto* action = dynamic_cast<FiniteTimeAction*>(object);
        // With asserts compiled out, an element of another type is skipped like a null.
        assert(action && "array element is no finite-time action");
        if (action) result.push_back(action);
    }
    return result;
}

// Holds no references of its own; the composite built from the list retains the copies.
std::vector<FiniteTimeAction*> copies(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* action : actions)
        result.push_back(action->copy());
    return result;
}

// Reversed copies; empty when one of them has no reverse.
std::vector<FiniteTimeAction*> reverses(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* action : actions) {
        FiniteTimeAction* reversed = action->reverse();
        // Callers detect the failure by comparing sizes, so an empty composite (0 equals 0) still
        // reverses to an empty one.
        if (!reversed) return {};
        result.push_back(reversed);
    }
    return result;
}

} // namespace

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

// Sequence

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0), count_(actions.size()) {
    if (count_ > 0) {
        // One block holds both arrays. With 8-byte pointers, 3 actions take 48 bytes and the end
        // times begin at byte 24.
        void* block = ActionPool::allocate(count_ * (sizeof(FiniteTimeAction*) + sizeof(double)));
        actions_ = static_cast<FiniteTimeAction**>(block);
    }
    double end = 0;
    for (size_t i = 0; i < count_; ++i) {
        actions_[i] = actions[i];
        actions_[i]->retain();
        // Summed in double, so long sequences gather less rounding error: durations 1, 2 and 0.5
        // give the ends 1, 3 and 3.5. A part's start is the end before it.
        end += actions_[i]->getDuration();
        ends()[i] = end;
    }
    duration_ = static_cast<float>(end);
}

Sequence::~Sequence() {
    for (size_t i = 0; i < count_; ++i)
        actions_[i]->release();
    // The pool picks the free list from the size, so this must be the same expression as in the
    // constructor; count_ does not change in between.
    if (actions_) ActionPool::deallocate(actions_, count_ * (sizeof(FiniteTimeAction*) + sizeof(double)));
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(withoutNulls(actions)));
}

Sequence* Sequence::createWithArray(const Array* actions) {
    return createWithVector(fromArray(actions));
}

const std::vector<FiniteTimeAction*>& Sequence::getActions() const {
    // The size serves as the "already built" mark, which works because the actions are fixed after
    // construction.
    if (actionList_.size() != count_) actionList_.assign(actions_, actions_ + count_);
    return actionList_;
}

Sequence* Sequence::copy() const {
    return createWithVector(copies(std::vector<FiniteTimeAction*>(actions_, actions_ + count_)));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverses(std::vector<FiniteTimeAction*>(actions_, actions_ + count_));
    if (reversed.size() != count_) {
        log("ACTION: Sequence has no reverse (an action in it has none)");
        return nullptr;
    }
    // Both the order and each part are reversed: a, b becomes reverse of b, reverse of a.
    std::reverse(reversed.begin(), reversed.end());
    return createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No part starts here; the first one starts in advance(), on the first update.
    setCurrent(-1);
}

// Only moves the bookkeeping; callers stop the old part and start the new one themselves. An index
// of count_ means that all parts have finished, and leaves no current action, as -1 does.
void Sequence::setCurrent(long index) {
    current_ = static_cast<int>(index);
    if (index < 0 || index >= static_cast<long>(count_)) {
        currentAction_ = nullptr;
        setHotPart(nullptr);
        return;
    }
    currentAction_ = actions_[static_cast<size_t>(index)];
    setHotPart(currentAction_);
    currentStart_ = startOf(static_cast<size_t>(index));
    currentEnd_ = ends()[static_cast<size_t>(index)];
    currentDuration_ = currentAction_->getDuration();
    // An instant part gets 0 instead of a division by zero; code that scales by the inverse tests
    // the duration first.
    currentInverse_ = currentDuration_ > 0 ? 1.0 / currentDuration_ : 0;
}

bool Sequence::lanePart(ActionLane& lane) {
    // An instant part has no span to run through, so it is left to advance().
    if (!currentAction_ || currentDuration_ <= 0) return false;
    lane.part = currentAction_;
    lane.sequenced = true;
    lane.start = currentStart_;
    lane.end = currentEnd_;
    lane.partInverse = currentInverse_;
    lane.after[0] = current_ + 1 < static_cast<long>(count_) ? actions_[current_ + 1] : nullptr;
    lane.after[1] = actions_;
    return true;
}

void Sequence::stop() {
    // Must come before currentAction_ is read, since settling can change which part is current.
    if (isLent()) settleLane();
    // Null once the last part has finished, so that part is not stopped twice.
    if (currentAction_) currentAction_->stop();
    setCurrent(-1);
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // Called from outside while the manager holds the clock: the current part may change.
    if (isLent()) settleLane();
    updateParts(t);
}

void Sequence::updateParts(float t) {
    // Infinity lies past every end, so the last part finishes even where the float duration_ was
    // rounded below the double end time.
    double now = t >= 1 ? std::numeric_limits<double>::infinity() : static_cast<double>(t) * duration_;
    // Most frames fall inside the current action; kept short, so it needs no stack frame.
    if (currentAction_ && now >= currentStart_ && now < currentEnd_ && currentDuration_ > 0) {
        // With parts of 1 and 2 seconds, t 0.5 is time 1.5, and the second part gets (1.5 - 1) *
        // 0.5 = 0.25.
        currentAction_->update(static_cast<float>(std::min((now - currentStart_) * currentInverse_, 1.0)));
        return;
    }
    advance(now);
}

void Sequence::advance(double now) {
    // Signed, because it is compared with current_, which can be -1.
    const long count = static_cast<long>(count_);
    // Stopped from outside while the action around it runs on: it does nothing more, as a stopped part does.
    if (count == 0 || !target_) return;
    // Back in time (an ease that overshoots and returns): restart the action that holds the new time.
    if (currentAction_ && now < currentStart_) {
        // Parts passed over on the way back are neither restarted nor undone. A negative time ends
        // at part 0. Once every part has finished there is no current action, so going back in
        // time no longer restarts anything.
        currentAction_->stop();
        long index = current_;
        while (index > 0 && now < startOf(static_cast<size_t>(index)))
            --index;
        setCurrent(index);
        currentAction_->startWithTarget(target_);
    }
    if (current_ < 0) {
        setCurrent(0);
        currentAction_->startWithTarget(target_);
    }
    // Handles several ends in one frame. With parts of 1 second, instant and 2 seconds, time 1.5
    // finishes the first, starts and finishes the instant one, then starts the third, which gets
    // 0.25 below. Each part starts only after the one before it was stopped.
    while (current_ < count && now >= currentEnd_) {
        FiniteTimeAction* action = currentAction_;
        action->update(1);
        action->stop();
        setCurrent(current_ + 1);
        if (currentAction_) currentAction_->startWithTarget(target_);
    }
    if (currentAction_) {
        // An infinite time does not get here: the loop has then passed the last part and left no
        // current action.
        double local = currentDuration_ > 0 ? (now - currentStart_) * currentInverse_ : 1;
        currentAction_->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
    }
}

// Spawn

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0), actions_(actions) {
    for (FiniteTimeAction* action : actions_) {
        action->retain();
        // duration_ starts at 0, so an empty spawn, or one of instant actions only, lasts no time.
        duration_ = std::max(duration_, action->getDuration());
    }
    finished_.assign(actions_.size(), false);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Spawn(withoutNulls(actions)));
}

Spawn* Spawn::createWithArray(const Array* actions) {
    return createWithVector(fromArray(actions));
}

Spawn* Spawn::copy() const {
    return createWithVector(copies(actions_));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverses(actions_);
    if (reversed.size() != actions_.size()) {
        log("ACTION: Spawn has no reverse (an action in it has none)");
        return nullptr;
    }
    return createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop() {
    // Parts that ended earlier were already stopped in update().
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    // Marking all as finished makes later updates do nothing until startWithTarget clears the
    // marks.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    double now = t >= 1 ? std::numeric_limits<double>::infinity() : static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A finished part stays finished even if an ease takes the time back before its end.
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        double duration = action->getDuration();
        // Each part runs on its own duration: at time 1, a part of 1 second finishes and one of 4
        // seconds gets 0.25. Instant parts finish on the first update.
        double local = duration > 0 ? now / duration : 1;
        if (local >= 1) {
            action->update(1);
            action->stop();
            finished_[i] = true;
        } else {
            // An ease that undershoots gives a negative time, which holds the part at its start.
            action->update(static_cast<float>(std::max(local, 0.0)));
        }
    }
}

// Repeat

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    inner_->retain();
    setHotPart(inner_);
}

Repeat::~Repeat() {
    inner_->release();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    assert(action && "Repeat of null");
    // The constructor reads the action's duration at once, so null has to be caught here.
    if (!action) return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat* Repeat::copy() const {
    return create(inner_->copy(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_ = 0;
    // With 0 times the inner action is not started, and the tests on finished_ keep update() and
    // stop() away from it too.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round the inner action has already been stopped by update().
    if (finished_ < times_) inner_->stop();
    finished_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (finished_ >= times_) return;
    // At the end the position is exactly times_, so rounding cannot leave the last round open.
    double position = t >= 1 ? static_cast<double>(times_) : static_cast<double>(t) * times_;
    // With 3 times, t 0.5 is position 1.5: round one is finished and stopped, the second starts
    // and gets 0.5 below. A long frame may close several rounds.
    while (finished_ < times_ && position >= finished_ + 1.0) {
        inner_->update(1);
        inner_->stop();
        ++finished_;
        if (finished_ < times_) inner_->startWithTarget(target_);
    }
    // Earlier rounds are not reopened: if the time falls back before this round, the inner action
    // gets 0.
    if (finished_ < times_) inner_->update(static_cast<float>(std::max(position - finished_, 0.0)));
}

// RepeatForever

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {
    inner_->retain();
    setHotPart(inner_);
    setEndless();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    assert(action && "RepeatForever of null");
    if (!action) return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever* RepeatForever::copy() const {
    return create(inner_->copy());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = inner_->reverse();
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    // The base is Action, not ActionInterval: the time is kept by the inner action alone.
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Starts the next round if this step ended the inner action; otherwise it does nothing.
    finishStep();
}

void RepeatForever::nextRounds() {
    // A long frame may finish several rounds; a round of no duration runs once a frame.
    for (int rounds = 0; inner_->isDone() && rounds < 1000; ++rounds) {
        // Read before the restart, while the elapsed time still belongs to the round that ended:
        // 1.3 elapsed of 1 second leaves 0.3 for the next round.
        double left = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // An inner action of no duration would use up no time and keep the loop going to its
        // limit, so it gets one restart per call. A remainder of a microsecond or less is dropped
        // as rounding noise.
        if (inner_->getDuration() <= 0 || left <= 1e-6) break;
        inner_->step(static_cast<float>(left));
    }
}

} // namespace engine
