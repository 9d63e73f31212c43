#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

namespace engine {

namespace {
// Every manager, so a lent clock can find its lane.
std::mutex managersMutex;
std::vector<ActionManager*>& managers() {
    static std::vector<ActionManager*> all;
    return all;
}

// How long before a lane's frames end the memory of the step that ends them is asked for, in seconds.
constexpr double kLeaveEarly = 1e-4;

// The first two cache lines of an object, which hold what a step reads of it.
inline void prefetchObject(const void* object) {
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + 64);
}
} // namespace

void ActionManager::Element::push(Action* action) {
    if (slots == 0) {
        first = action;
    } else {
        more.push_back(action);
    }
    ++slots;
}

void ActionManager::Element::erase(size_t index) {
    if (index == 0) {
        first = more.empty() ? nullptr : more.front();
        if (!more.empty()) more.erase(more.begin());
    } else {
        more.erase(more.begin() + static_cast<std::ptrdiff_t>(index - 1));
    }
    --slots;
}

void ActionManager::Element::eraseNulls() {
    more.erase(std::remove(more.begin(), more.end(), nullptr), more.end());
    if (!first && !more.empty()) {
        first = more.front();
        more.erase(more.begin());
    }
    slots = first ? 1 + more.size() : 0;
}

size_t ActionManager::Element::find(const Action* action) const {
    for (size_t i = 0; i < slots; ++i)
        if (at(i) == action) return i;
    return SIZE_MAX;
}

ActionManager::ActionManager() {
    std::lock_guard<std::mutex> lock(managersMutex);
    managers().push_back(this);
}

ActionManager::~ActionManager() {
    // A cleanup still open ends here, so no clock stays lent and nothing stays held.
    if (cleanupDepth_ > 0) {
        cleanupDepth_ = 1;
        endCleanup();
    }
    removeAllActions();
    std::lock_guard<std::mutex> lock(managersMutex);
    auto& all = managers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

size_t ActionManager::slotOf(const Node* target) const {
    if (!target) return SIZE_MAX;
    size_t slot = target->actionSlot_;
    return slot < elements_.size() && elements_[slot].target == target ? slot : SIZE_MAX;
}

ActionManager::Element* ActionManager::find(const Node* target) {
    size_t slot = slotOf(target);
    return slot == SIZE_MAX ? nullptr : &elements_[slot];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    size_t slot = slotOf(target);
    return slot == SIZE_MAX ? nullptr : &elements_[slot];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    if (!action || !target) return;
    assert(!action->running_ && "action already running");
    if (action->running_) {
        log("ACTION: action already running on a node");
        return;
    }
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) {
        compactSlots();
        slot = elements_.size();
        Element element;
        element.target = target;
        element.paused = paused;
        elements_.push_back(std::move(element));
        frames_.emplace_back();
        target->actionSlot_ = slot;
        ++liveSlots_;
        target->retain();
    }
    Element& element = elements_[slot];
    action->retain();
    action->running_ = true;
    if (updating_ && element.addedPass != pass_) {
        element.addedPass = pass_;
        element.stepSlots = element.slots;
    }
    element.push(action);
    ++element.live;
    syncFrame(slot);
    action->startWithTarget(target);
}

void ActionManager::syncFrame(size_t slot) {
    const Element& element = elements_[slot];
    Frame& frame = frames_[slot];
    frame.node = element.paused ? nullptr : element.target;
    frame.alone = element.slots == 1;
}

void ActionManager::returnPart(size_t slot) {
    Element& element = elements_[slot];
    if (!element.lanePart) return;
    std::memcpy(element.laneHome, frames_[slot].state, element.laneStateSize);
    element.lanePart->lent_ = false;
    element.lanePart = nullptr;
    frames_[slot].apply = nullptr;
}

void ActionManager::settleAt(size_t slot) {
    Element& element = elements_[slot];
    if (!element.laneClock) return;
    Frame& frame = frames_[slot];
    returnPart(slot);
    element.laneClock->elapsed_ = frame.elapsed;
    element.laneClock->lent_ = false;
    element.laneClock = nullptr;
    frame.part = nullptr;
}

bool ActionManager::settleHere(const Action* lent) {
    auto holds = [lent](const Element& element) {
        return element.laneClock && (element.laneClock == lent || element.lanePart == lent);
    };
    size_t slot = slotOf(lent->getTarget());
    if (slot == SIZE_MAX || !holds(elements_[slot])) {
        // A node that is leaving in a cleanup, or came back meanwhile.
        slot = SIZE_MAX;
        for (size_t i = 0; i < elements_.size() && slot == SIZE_MAX; ++i)
            if (holds(elements_[i])) slot = i;
    }
    if (slot == SIZE_MAX) return false;
    settleAt(slot);
    return true;
}

void ActionManager::settle(const Action* clock) {
    std::vector<ActionManager*> all;
    {
        std::lock_guard<std::mutex> lock(managersMutex);
        all = managers();
    }
    for (ActionManager* manager : all)
        if (manager->settleHere(clock)) return;
    assert(false && "a lent clock without a lane");
}

void ActionManager::openLane(size_t slot) {
    Element& element = elements_[slot];
    Action* action = element.first;
    if (!action || action == element.laneless || !action->running_) return;
    ActionInterval* clock = action->laneClock();
    if (!clock || clock->lent_) {
        element.laneless = action;
        return;
    }
    ActionLane lane;
    // A sequence between two parts may have a lane at its next step.
    if (!clock->lanePart(lane) || clock->isDone()) return;
    // A lane pays only when it skips reading an action: the clock is another action, its part is, or the part's
    // state is kept in the frame.
    Frame& frame = frames_[slot];
    frame.elapsed = clock->elapsed_;
    frame.inverse = clock->inverse();
    frame.duration = clock->duration_;
    if (!lendPart(slot, clock, lane, clock == action && lane.part == action)) {
        element.laneless = action;
        return;
    }
    frame.clock = clock;
    clock->lent_ = true;
    element.laneClock = clock;
    element.laneAction = action;
}

bool ActionManager::lendPart(size_t slot, const ActionInterval* clock, ActionLane& lane, bool needsLend) {
    Element& element = elements_[slot];
    const bool lends = lane.part->getTarget() == element.target && !lane.part->lent_ && lane.part->lendState(lane);
    if (needsLend && !lends) return false;
    Frame& frame = frames_[slot];
    if (lends) {
        std::memcpy(frame.state, lane.state, lane.stateSize);
        frame.apply = lane.apply;
        element.lanePart = lane.part;
        element.laneHome = lane.state;
        element.laneStateSize = lane.stateSize;
        lane.part->lent_ = true;
    }
    frame.part = lane.part;
    frame.sequenced = lane.sequenced;
    frame.start = lane.start;
    frame.partInverse = lane.partInverse;
    frame.after[0] = lane.after[0];
    frame.after[1] = lane.after[1];
    frame.limit = laneLimit(frame, lane.end);
    return true;
}

double ActionManager::laneLimit(const Frame& frame, double end) {
    // Whether a frame at clock time `elapsed` stays in the lane: the clock goes on, and the sequence's time stays
    // in the part. The same arithmetic as the clock's step and the sequence's update.
    auto stays = [&](double elapsed) {
        if (elapsed + ActionInterval::kTimeTolerance >= frame.duration) return false;
        if (!frame.sequenced) return true;
        auto t = static_cast<float>(elapsed * frame.inverse);
        const double now = static_cast<double>(t) * frame.duration;
        return t < 1 && now >= frame.start && now < end;
    };
    // Each of its conditions but the part's start turns false once and for good as the time grows, and that one
    // true for good: so where they hold at a limit, and the start at the frame's time, they hold for every time
    // between. The limit is found a little short of the clock's end or the part's (a sequence's time is about
    // its clock's: it is the clock); a frame in the gap has the sequence work it out.
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (!(frame.inverse > 0) || !std::isfinite(frame.duration)) return none;
    if (frame.sequenced &&
        !(static_cast<double>(static_cast<float>(frame.elapsed * frame.inverse)) * frame.duration >= frame.start))
        return none;
    double limit = frame.duration - ActionInterval::kTimeTolerance;
    if (frame.sequenced) limit = std::min(limit, end);
    limit -= 1e-6 * std::max(1.0, std::fabs(limit));
    for (int tries = 0; tries < 8 && limit > frame.elapsed; ++tries) {
        if (stays(limit)) return limit;
        limit = frame.elapsed + (limit - frame.elapsed) / 2;
    }
    return stays(frame.elapsed) ? frame.elapsed : none;
}

inline __attribute__((always_inline)) ActionManager::LaneFrame ActionManager::runLane(Frame& frame, float dt,
                                                                                      float& clockT) {
    const double elapsed = frame.elapsed + dt;
    // The same arithmetic, operation for operation, as the clock's step and the sequence's update.
    auto t = static_cast<float>(elapsed * frame.inverse);
    // Up to the limit, the frame stays in the lane (see laneLimit). Past it, a frame ending the clock takes the
    // full step, and one in a sequence has the sequence work out its parts (it may still be in the same one).
    if (!(elapsed <= frame.limit)) {
        if (elapsed + ActionInterval::kTimeTolerance >= frame.duration) return LaneFrame::Full;
        frame.elapsed = elapsed;
        clockT = t;
        return frame.sequenced ? LaneFrame::LeavesPart : LaneFrame::Ran;
    }
    if (frame.sequenced) {
        const double now = static_cast<double>(t) * frame.duration;
        t = static_cast<float>(std::min((now - frame.start) * frame.partInverse, 1.0));
    }
    frame.elapsed = elapsed;
    clockT = t;
    return LaneFrame::Ran;
}

void ActionManager::leavePart(size_t slot, float t) {
    ActionInterval* clock = elements_[slot].laneClock;
    // The part's state goes home; the clock stays lent, at its new time.
    returnPart(slot);
    frames_[slot].part = nullptr;
    clock->leavePart(t);
    // The parts' calls may have settled the lane (and grown the vectors).
    if (!elements_[slot].laneClock) return;
    ActionLane lane;
    if (!clock->lanePart(lane) || !lendPart(slot, clock, lane, false)) settleAt(slot);
}

void ActionManager::removeAt(size_t slot, size_t index) {
    Element& element = elements_[slot];
    if (index == 0) settleAt(slot);
    Action* action = element.at(index);
    action->running_ = false;
    // Its block may come back as another action.
    if (element.laneless == action) element.laneless = nullptr;
    --element.live;
    if (updating_) {
        // The update may be inside this action's step: keep it alive and the indexes in place until the end.
        element.clear(index);
        if (!element.dirty) {
            element.dirty = true;
            dirtySlots_.push_back(slot);
        }
        removedDuringUpdate_.push_back(action);
        return;
    }
    element.erase(index);
    syncFrame(slot);
    action->release();
}

void ActionManager::dropIfEmpty(size_t slot) {
    if (updating_) return;
    Element& element = elements_[slot];
    if (element.live > 0 || !element.target) return;
    Node* target = element.target;
    element.target = nullptr;
    element.first = nullptr;
    element.slots = 0;
    std::vector<Action*>().swap(element.more);
    syncFrame(slot);
    target->actionSlot_ = SIZE_MAX;
    --liveSlots_;
    ++deadSlots_;
    // The target may be destroyed here; the tables are consistent by now.
    target->release();
}

void ActionManager::compactSlots() {
    // Only when at least half the slots are dead, so a removal costs O(1) amortised and the order is kept; and
    // only before a new node or at the end of an update, so a scene that leaves at once needs no renumbering.
    if (updating_ || cleanupDepth_ > 0 || deadSlots_ < 16 || deadSlots_ * 2 < elements_.size()) return;
    size_t kept = 0;
    for (size_t slot = 0; slot < elements_.size(); ++slot) {
        if (!elements_[slot].target) continue;
        if (kept != slot) {
            elements_[kept] = std::move(elements_[slot]);
            frames_[kept] = frames_[slot];
        }
        elements_[kept].target->actionSlot_ = kept;
        ++kept;
    }
    elements_.resize(kept);
    frames_.resize(kept);
    deadSlots_ = 0;
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->running_) return;
    size_t slot = slotOf(action->getOriginalTarget());
    if (slot == SIZE_MAX) return;
    size_t index = elements_[slot].find(action);
    if (index == SIZE_MAX) return;
    removeAt(slot, index);
    dropIfEmpty(slot);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) return;
    const Element& element = elements_[slot];
    for (size_t i = 0; i < element.slots; ++i) {
        Action* action = element.at(i);
        if (action && action->getTag() == tag) {
            removeAt(slot, i);
            break;
        }
    }
    dropIfEmpty(slot);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) return;
    Element& element = elements_[slot];
    if (updating_) {
        for (size_t i = 0; i < element.slots; ++i)
            if (element.at(i)) removeAt(slot, i);
        return;
    }
    if (cleanupDepth_ > 0) {
        // Held until the cleanup ends (a lane is settled then); the node leaves the manager now.
        for (size_t i = 0; i < element.slots; ++i)
            element.at(i)->running_ = false;
        element.live = 0;
        element.leaving = target;
        element.target = nullptr;
        frames_[slot].node = nullptr;
        target->actionSlot_ = SIZE_MAX;
        --liveSlots_;
        ++deadSlots_;
        leavingSlots_.push_back(slot);
        return;
    }
    settleAt(slot);
    // Releasing may run destructors; take the actions out first.
    Action* first = element.first;
    std::vector<Action*> more;
    more.swap(element.more);
    element.first = nullptr;
    element.slots = 0;
    element.live = 0;
    if (first) first->running_ = false;
    for (Action* action : more)
        action->running_ = false;
    dropIfEmpty(slot);
    if (first) first->release();
    for (Action* action : more)
        action->release();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    targets.reserve(liveSlots_);
    for (const Element& element : elements_)
        if (element.target) targets.push_back(element.target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (size_t i = 0; i < element->slots; ++i) {
        Action* action = element->at(i);
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->live : 0;
}

size_t ActionManager::numberOfRunningActions() const {
    size_t count = 0;
    for (const Element& element : elements_)
        count += element.live;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) return;
    elements_[slot].paused = true;
    syncFrame(slot);
}

void ActionManager::resumeTarget(Node* target) {
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) return;
    elements_[slot].paused = false;
    syncFrame(slot);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::releaseLeaving(size_t slot) {
    settleAt(slot);
    Element& element = elements_[slot];
    Node* target = element.leaving;
    Action* first = element.first;
    std::vector<Action*> more;
    more.swap(element.more);
    element.leaving = nullptr;
    element.first = nullptr;
    element.slots = 0;
    // Destructors may come back here; the element is dead by now.
    target->release();
    if (first) first->release();
    for (Action* action : more)
        action->release();
}

void ActionManager::endCleanup() {
    assert(cleanupDepth_ > 0 && "endCleanup without beginCleanup");
    if (cleanupDepth_ == 0 || --cleanupDepth_ > 0) return;
    // Releasing may start another cleanup (a destructor removing a child); it queues its own nodes and ends them.
    ++cleanupDepth_;
    while (!leavingSlots_.empty()) {
        std::vector<size_t> slots;
        slots.swap(leavingSlots_);
        if (slots.size() * 8 >= elements_.size()) {
            // Many: walk the elements in their order, so the actions' memory is read front to back.
            for (size_t slot = 0; slot < elements_.size(); ++slot)
                if (elements_[slot].leaving) releaseLeaving(slot);
        } else {
            for (size_t slot : slots)
                if (elements_[slot].leaving) releaseLeaving(slot);
        }
    }
    --cleanupDepth_;
    compactSlots();
}

void ActionManager::finishUpdate() {
    std::vector<Node*> released;
    for (size_t slot : dirtySlots_) {
        Element& element = elements_[slot];
        element.dirty = false;
        element.eraseNulls();
        if (element.slots == 0 && element.target) {
            released.push_back(element.target);
            element.target->actionSlot_ = SIZE_MAX;
            element.target = nullptr;
            --liveSlots_;
            std::vector<Action*>().swap(element.more);
            ++deadSlots_;
        }
        syncFrame(slot);
    }
    dirtySlots_.clear();
    std::vector<Action*> removed;
    removed.swap(removedDuringUpdate_);
    compactSlots();
    // Actions and nodes released here may be destroyed; the tables are consistent by now.
    for (Action* action : removed)
        action->release();
    for (Node* target : released)
        target->release();
}

void ActionManager::update(float dt) {
    updating_ = true;
    ++pass_;
    // The nodes and their actions lie apart from the elements: ask for their memory a few elements ahead, one
    // level deeper at each stage, so no step waits on a chain of cache misses. A lane names its part itself, so
    // only the elements without one go through the deeper stages: bit k of `chased` is element i + k.
    constexpr size_t kAhead = 12;
    static_assert(kAhead < 32, "the chased elements fit a mask");
    uint32_t chased = 0;
    // The frames only grow during an update, and the loop needs no more than the count at its start.
    const size_t known = frames_.size();
    const size_t framesAhead = known > 3 * kAhead ? known - 3 * kAhead : 0;
    const size_t nodesAhead = known > kAhead ? known - kAhead : 0;
    const double lookahead = static_cast<double>(dt) + kLeaveEarly;
    // A lane's limit holds for frames forward in time: a frame back (or of no number) takes every action's own step.
    if (!(dt >= 0))
        for (size_t slot = 0; slot < elements_.size(); ++slot)
            settleAt(slot);
    // What is asked for of element i + kAhead (see above).
    auto prefetchAhead = [&](size_t i) {
        const Frame& ahead = frames_[i + kAhead];
        const Node* node = ahead.node;
        if (!node) return;
        // What a step changes of a node lies at its start, on one line or two.
        __builtin_prefetch(node);
        __builtin_prefetch(&node->scaleY_);
        if (ahead.part) {
            // A part that lends its state needs nothing more, until the lane's frames end.
            if (!ahead.apply) prefetchObject(ahead.part);
            // A lane about to end: what the step that ends it reads, the element's lane fields first.
            if (ahead.elapsed + lookahead >= ahead.limit) {
                const Element& element = elements_[i + kAhead];
                __builtin_prefetch(&element.laneClock);
                __builtin_prefetch(&element.laneStateSize);
                prefetchObject(ahead.part);
                prefetchObject(ahead.clock);
                if (ahead.after[0]) prefetchObject(ahead.after[0]);
                if (ahead.after[1]) prefetchObject(ahead.after[1]);
            }
        } else {
            __builtin_prefetch(elements_[i + kAhead].first);
            chased |= 1u << kAhead;
        }
    };
    // Elements added meanwhile are appended, and take no step in this update: their actions were all added during
    // it. The vectors may move: index them afresh after every step.
    for (size_t i = 0; i < known; ++i, chased >>= 1) {
        if (i < framesAhead) {
            // The frames themselves, before they are read for the prefetches below.
            prefetchObject(&frames_[i + 3 * kAhead]);
            prefetchAhead(i);
        } else if (i < nodesAhead) {
            prefetchAhead(i);
        }
        if (chased) {
            if (chased & (1u << kAhead / 2)) {
                const Action* first = elements_[i + kAhead / 2].first;
                if (first && first->hotPart_) prefetchObject(first->hotPart_);
            }
            if (chased & (1u << kAhead / 4)) {
                const Action* first = elements_[i + kAhead / 4].first;
                const Action* part = first ? first->hotPart_ : nullptr;
                if (part && part->hotPart_) prefetchObject(part->hotPart_);
            }
        }
        Frame& frame = frames_[i];
        if (!frame.node) continue;
        size_t j = 0;
        if (frame.part) {
            // An action added meanwhile takes its first step in the next frame.
            const bool alone = frame.alone;
            float clockT = 0;
            LaneFrame ran = runLane(frame, dt, clockT);
            if (ran == LaneFrame::Ran) {
                if (frame.apply) {
                    frame.apply(frame.state, frame.node, clockT);
                } else {
                    frame.part->update(clockT);
                }
            } else if (ran == LaneFrame::LeavesPart) {
                leavePart(i, clockT);
            }
            // The frames may have moved by now.
            if (ran != LaneFrame::Full) {
                if (alone && frames_[i].part) continue;
                // The part's update may have settled the lane, and whoever did may have ended the clock or removed
                // the action: the step goes on as the action's own would.
                if (!frames_[i].part) {
                    Action* action = elements_[i].laneAction;
                    action->finishStep();
                    if (!action->endless_ && action->isDone() && elements_[i].first == action) {
                        action->stop();
                        if (elements_[i].first == action) removeAt(i, 0);
                    }
                }
                if (elements_[i].paused) continue;
                j = 1;
            } else {
                settleAt(i);
            }
        }
        for (;; ++j) {
            const Element& element = elements_[i];
            if (j >= (element.addedPass == pass_ ? element.stepSlots : element.slots)) break;
            Action* action = element.at(j);
            if (!action) continue;
            // An action removed during its step stays alive until the end of the update.
            action->step(dt);
            if (!action->endless_ && action->isDone() && elements_[i].at(j) == action) {
                action->stop();
                // stop() may have removed it as well.
                if (elements_[i].at(j) == action) removeAt(i, j);
            }
            if (j == 0 && elements_[i].first == action) openLane(i);
            if (elements_[i].paused) break;
        }
    }
    updating_ = false;
    finishUpdate();
}

} // namespace engine
