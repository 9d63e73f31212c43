#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

struct ActionManager::Element {
    Node* target = nullptr;
    bool paused = false;
    // Null slots are actions removed during an update, erased afterwards.
    std::vector<Action*> actions;
    size_t live = 0;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    if (!action || !target) return;
    assert(!action->running_ && "action already running");
    if (action->running_) {
        log("ACTION: action already running on a node");
        return;
    }
    Element* element = find(target);
    if (!element) {
        auto created = std::make_unique<Element>();
        created->target = target;
        created->paused = paused;
        target->retain();
        element = created.get();
        elements_.push_back(std::move(created));
        index_.emplace(target, element);
    }
    action->retain();
    action->running_ = true;
    action->firstPass_ = updating_ ? pass_ + 1 : pass_;
    element->actions.push_back(action);
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* element, size_t index) {
    Action* action = element->actions[index];
    element->actions[index] = nullptr;
    --element->live;
    dirty_ = true;
    action->running_ = false;
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->running_) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it == element->actions.end()) return;
    removeAt(element, static_cast<size_t>(it - element->actions.begin()));
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) {
            removeAt(element, i);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i)
        if (element->actions[i]) removeAt(element, i);
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& element : elements_)
        for (size_t i = 0; i < element->actions.size(); ++i)
            if (element->actions[i]) removeAt(element.get(), i);
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    return element ? element->live : 0;
}

size_t ActionManager::numberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : elements_)
        count += element->live;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::vector<Node*> released;
    for (auto& element : elements_) {
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            index_.erase(element->target);
            released.push_back(element->target);
        }
    }
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](const auto& element) { return element->actions.empty(); }),
                    elements_.end());
    // A node released here may be destroyed; the tables are consistent by now.
    for (Node* target : released)
        target->release();
}

void ActionManager::update(float dt) {
    updating_ = true;
    ++pass_;
    // Elements added meanwhile are appended; their actions carry a later first pass.
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element* element = elements_[i].get();
        if (element->paused) continue;
        for (size_t j = 0; j < element->actions.size(); ++j) {
            Action* action = element->actions[j];
            if (!action || action->firstPass_ > pass_) continue;
            // The step may remove the action (a callback stopping its node); keep it alive through the step.
            action->retain();
            action->step(dt);
            if (j < element->actions.size() && element->actions[j] == action && action->isDone()) {
                action->stop();
                // stop() may have removed it as well.
                if (j < element->actions.size() && element->actions[j] == action) removeAt(element, j);
            }
            action->release();
            if (element->paused) break;
        }
    }
    updating_ = false;
    compact();
}

} // namespace engine
