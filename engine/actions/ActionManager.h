#pragma once

#include "engine/actions/ActionLane.h"

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class ActionInterval;
class Node;

/// Runs the actions of every node. Engine thread only.
///
/// It retains each running action and, while it has actions, their node. update() steps the nodes in the order
/// they got their first action and each node's actions in the order they were added; an action added during
/// update() takes its first step in the next frame. Any number of actions, of any kind, run side by side on a node.
/// Adding and removing cost O(actions of the node); an action removed during update() is released at its end, and
/// the actions a cleanup stops at the cleanup's end.
///
/// A node's first action runs from a lane when it can (see ActionLane): the frames inside one part of a repeated
/// sequence read two cache lines of the manager's and the node (and the part, when it lends no state), and a frame
/// that moves the sequence to its next part keeps the lane.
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

    /// Between these two (calls nest; Node::cleanup makes them), the actions of nodes that stop them all are
    /// released at the end, and with them the manager's hold on those nodes, in the order the nodes got their
    /// first action, which is the order the actions' memory was made in. The nodes leave the manager at once.
    void beginCleanup() { ++cleanupDepth_; }
    void endCleanup();

    /// Writes the clock of a lent interval back into it and ends its lane.
    static void settle(const Action* clock);

private:
    struct Element {
        // Null once the element is dead; its slot is reused by the next compaction.
        Node* target = nullptr;
        // A node that left during a cleanup, held with its actions until the cleanup ends.
        Node* leaving = nullptr;
        bool paused = false;
        // Set when an update left null slots.
        bool dirty = false;
        // The node's actions in the order they were added: slot 0 here, the others in `more`, so a node with one
        // action needs no list of its own. Null slots are actions removed during an update, erased at its end.
        Action* first = nullptr;
        size_t slots = 0;
        std::vector<Action*> more;
        size_t live = 0;
        // Actions added during an update take their first step in the next: in the pass `addedPass`, only the
        // first `stepSlots` slots step.
        unsigned long addedPass = 0;
        size_t stepSlots = 0;
        // The interval whose clock the element's frame holds, the action it was lent for (kept after a settle:
        // it is alive until the end of the frame that settled it), and the first action found to have no lane.
        ActionInterval* laneClock = nullptr;
        Action* laneAction = nullptr;
        const Action* laneless = nullptr;
        // The part whose state the frame holds, and where that state lives in it.
        Action* lanePart = nullptr;
        void* laneHome = nullptr;
        unsigned laneStateSize = 0;

        Action* at(size_t index) const { return index == 0 ? first : more[index - 1]; }
        void clear(size_t index) { (index == 0 ? first : more[index - 1]) = nullptr; }
        void push(Action* action);
        void erase(size_t index);
        void eraseNulls();
        size_t find(const Action* action) const;
    };

    /// What a frame reads of an element, two cache lines, in a vector beside the elements. While `part` is set,
    /// the node's first action runs from here: `elapsed` is its clock's time, and a frame up to `limit` updates
    /// the part without reading the actions in between; a part that lends its state is run by `apply` on the copy
    /// in `state`, so such a frame reads nothing but this and the node.
    struct alignas(64) Frame {
        // First line, which a lane's frame only reads: the node to step (null when the element is dead, leaving or
        // paused), the part, the clock's inverse and duration, where the part starts in the sequence's time and
        // its inverse, and the clock's time up to which the frames stay in the lane (see laneLimit; NaN for none).
        Node* node = nullptr;
        Action* part = nullptr;
        double inverse = 0, duration = 0, start = 0, partInverse = 0, limit = 0;
        bool sequenced = false;
        // The lane's action is the node's only one.
        bool alone = false;
        // Second line, which it writes: the clock's time and the lent state; then what a frame that leaves the
        // lane reads (the clock and the lane's hints).
        double elapsed = 0;
        void (*apply)(void* state, Node* target, float t) = nullptr;
        alignas(8) unsigned char state[ActionLane::kStateBytes];
        const void* clock = nullptr;
        const void* after[2] = {nullptr, nullptr};
    };
    static_assert(sizeof(Frame) == 128, "a frame is two cache lines");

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
    /// Releases a leaving element's node and actions; the element is dead after it.
    void releaseLeaving(size_t slot);
    /// The element left the frames (dead, leaving or paused) or came back.
    void syncFrame(size_t slot);
    /// After a full step of the element's first action: a lane for the frames to come, if it has one.
    void openLane(size_t slot);
    /// A lane's frame: inside the part (the clock is moved on and `t` is the part's time), maybe leaving the part
    /// (the clock is moved on and `t` is the clock's update's time), or needing the full step (the lane is left
    /// as it was). For frames forward in time: update() settles the lanes before a frame back.
    enum class LaneFrame { Ran, LeavesPart, Full };
    static LaneFrame runLane(Frame& frame, float dt, float& t);
    /// The largest clock time, at least the frame's, up to which every frame stays in the lane; NaN for none.
    static double laneLimit(const Frame& frame, double end);
    /// The clock's update for a frame that leaves the lane's part, then a lane for the part that holds the time
    /// now. The lane may have been settled meanwhile.
    void leavePart(size_t slot, float t);
    /// Puts the lane's part in the frame, with its state when it lends it; false, and nothing changed, when
    /// `needsLend` and it does not.
    bool lendPart(size_t slot, const ActionInterval* clock, ActionLane& lane, bool needsLend);
    /// Writes the lent state back into the lane's part, if it has one; the clock stays lent.
    void returnPart(size_t slot);
    /// Writes the clock back and ends the lane.
    void settleAt(size_t slot);
    bool settleHere(const Action* clock);

    // Elements in the order of their targets' first action; dead slots are skipped. frames_ runs beside them.
    std::vector<Element> elements_;
    std::vector<Frame> frames_;
    size_t liveSlots_ = 0, deadSlots_ = 0;
    bool updating_ = false;
    unsigned cleanupDepth_ = 0;
    // Slots of elements whose nodes left during the current cleanup.
    std::vector<size_t> leavingSlots_;
    unsigned long pass_ = 0;
    // Filled during an update only.
    std::vector<size_t> dirtySlots_;
    std::vector<Action*> removedDuringUpdate_;
};

} // namespace engine
