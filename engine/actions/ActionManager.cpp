#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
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
        slot = elements_.size();
        Element element;
        element.target = target;
        element.paused = paused;
        elements_.push_back(std::move(element));
        target->actionSlot_ = slot;
        ++liveSlots_;
        target->retain();
    }
    Element& element = elements_[slot];
    action->retain();
    action->running_ = true;
    action->firstPass_ = updating_ ? pass_ + 1 : pass_;
    element.actions.push_back(action);
    element.syncFirst();
    ++element.live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t slot, size_t index) {
    Element& element = elements_[slot];
    Action* action = element.actions[index];
    action->running_ = false;
    --element.live;
    if (updating_) {
        // The update may be inside this action's step: keep it alive and the indexes in place until the end.
        element.actions[index] = nullptr;
        element.syncFirst();
        if (!element.dirty) {
            element.dirty = true;
            dirtySlots_.push_back(slot);
        }
        removedDuringUpdate_.push_back(action);
        return;
    }
    element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
    element.syncFirst();
    action->release();
}

void ActionManager::dropIfEmpty(size_t slot) {
    if (updating_) return;
    Element& element = elements_[slot];
    if (element.live > 0 || !element.target) return;
    Node* target = element.target;
    element.target = nullptr;
    element.actions.clear();
    element.actions.shrink_to_fit();
    element.first = nullptr;
    target->actionSlot_ = SIZE_MAX;
    --liveSlots_;
    ++deadSlots_;
    compactSlots();
    // The target may be destroyed here; the tables are consistent by now.
    target->release();
}

void ActionManager::compactSlots() {
    // Only when at least half the slots are dead, so a removal costs O(1) amortised and the order is kept.
    if (updating_ || deadSlots_ < 16 || deadSlots_ * 2 < elements_.size()) return;
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](const Element& element) { return element.target == nullptr; }),
                    elements_.end());
    deadSlots_ = 0;
    for (size_t slot = 0; slot < elements_.size(); ++slot)
        elements_[slot].target->actionSlot_ = slot;
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->running_) return;
    size_t slot = slotOf(action->getOriginalTarget());
    if (slot == SIZE_MAX) return;
    auto& actions = elements_[slot].actions;
    auto found = std::find(actions.begin(), actions.end(), action);
    if (found == actions.end()) return;
    removeAt(slot, static_cast<size_t>(found - actions.begin()));
    dropIfEmpty(slot);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) return;
    auto& actions = elements_[slot].actions;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] && actions[i]->getTag() == tag) {
            removeAt(slot, i);
            break;
        }
    }
    dropIfEmpty(slot);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    size_t slot = slotOf(target);
    if (slot == SIZE_MAX) return;
    auto& actions = elements_[slot].actions;
    if (updating_) {
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i]) removeAt(slot, i);
        return;
    }
    // Releasing may run destructors; take the actions out first.
    std::vector<Action*> removed;
    removed.swap(actions);
    elements_[slot].first = nullptr;
    elements_[slot].live = 0;
    for (Action* action : removed)
        action->running_ = false;
    dropIfEmpty(slot);
    for (Action* action : removed)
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
    for (Action* action : element->actions)
        if (action && action->getTag() == tag) return action;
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
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::finishUpdate() {
    std::vector<Node*> released;
    for (size_t slot : dirtySlots_) {
        Element& element = elements_[slot];
        element.dirty = false;
        auto& actions = element.actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        element.syncFirst();
        if (actions.empty() && element.target) {
            released.push_back(element.target);
            element.target->actionSlot_ = SIZE_MAX;
            element.target = nullptr;
            --liveSlots_;
            actions.shrink_to_fit();
            ++deadSlots_;
        }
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
    // Elements added meanwhile are appended (the vector may move: index it afresh after every step); their
    // actions carry a later first pass.
    for (size_t i = 0; i < elements_.size(); ++i) {
        // The nodes and actions lie all over the heap: ask for the next ones' memory early.
        if (i + 8 < elements_.size() && elements_[i + 8].actions.size() > 1)
            __builtin_prefetch(elements_[i + 8].actions.data());
        if (i + 4 < elements_.size()) {
            const Element& ahead = elements_[i + 4];
            __builtin_prefetch(ahead.target);
            if (ahead.first) __builtin_prefetch(ahead.first);
        }
        if (elements_[i].paused || !elements_[i].target) continue;
        for (size_t j = 0; j < elements_[i].actions.size(); ++j) {
            Action* action = j == 0 ? elements_[i].first : elements_[i].actions[j];
            if (!action || action->firstPass_ > pass_) continue;
            // An action removed during its step stays alive until the end of the update.
            action->step(dt);
            if (action->isDone() && elements_[i].actions[j] == action) {
                action->stop();
                // stop() may have removed it as well.
                if (elements_[i].actions[j] == action) removeAt(i, j);
            }
            if (elements_[i].paused) break;
        }
    }
    updating_ = false;
    finishUpdate();
}

} // namespace engine
