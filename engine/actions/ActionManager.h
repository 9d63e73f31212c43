#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

/// Runs the actions of every node. Engine thread only.
///
/// It retains each running action and, while it has actions, their node. update() steps the nodes in the order
/// they got their first action and each node's actions in the order they were added; an action added during
/// update() takes its first step in the next frame. Any number of actions, of any kind, run side by side on a node.
/// Adding and removing cost O(actions of the node); an action removed during update() is released at its end.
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
    struct Element {
        // Null once the element is dead; its slot is reused by the next compaction.
        Node* target = nullptr;
        bool paused = false;
        // Set when an update left null slots in `actions`.
        bool dirty = false;
        // Null slots are actions removed during an update, erased at its end.
        std::vector<Action*> actions;
        // actions[0], kept here so a node with one action costs the update no read of the list.
        Action* first = nullptr;
        size_t live = 0;
        void syncFirst() { first = actions.empty() ? nullptr : actions[0]; }
    };

    /// The node's slot, or SIZE_MAX when it has no element.
    size_t slotOf(const Node* target) const;
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void removeAt(size_t slot, size_t index);
    /// Outside an update: takes a target without actions out and releases it.
    void dropIfEmpty(size_t slot);
    /// End of an update: erases the null slots it left and releases what it removed.
    void finishUpdate();
    void compactSlots();

    // Elements in the order of their targets' first action; dead slots are skipped.
    std::vector<Element> elements_;
    size_t liveSlots_ = 0, deadSlots_ = 0;
    bool updating_ = false;
    unsigned long pass_ = 0;
    // Filled during an update only.
    std::vector<size_t> dirtySlots_;
    std::vector<Action*> removedDuringUpdate_;
};

} // namespace engine
