#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Runs the actions of every node. Engine thread only.
///
/// It retains each running action and, while it has actions, their node. update() steps the nodes in the order
/// they got their first action and each node's actions in the order they were added; an action added during
/// update() takes its first step in the next frame. Any number of actions, of any kind, run side by side on a node.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the target at once (startWithTarget); a target seen for the first time starts paused
    /// when `paused` is set. Retains the action and the target.
    void addAction(Action* action, Node* target, bool paused);
    /// Releases the action; the node stays as it is.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    size_t numberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    /// One frame of `dt` seconds.
    void update(float dt);

private:
    struct Element;

    Element* find(const Node* target) const;
    void removeAt(Element* element, size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool updating_ = false;
    bool dirty_ = false;
    unsigned long pass_ = 0;
};

} // namespace engine
