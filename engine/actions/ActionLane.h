#pragma once

namespace engine {

class Action;
class Node;

/// The part an interval's frames come down to while its time stays in one stretch, so the action manager can run
/// those frames without reading the actions in between (see ActionManager).
struct ActionLane {
    // Updated every frame: the interval itself, or the part of a sequence that holds its time.
    Action* part = nullptr;
    // The part is a sequence's current part: it spans [start, end) of the sequence's time.
    bool sequenced = false;
    double start = 0, end = 0, partInverse = 0;
    // What the frame that leaves the part reads of the sequence's own: the next part and the table of parts.
    const void* after[2] = {nullptr, nullptr};

    // Set by a part whose update is a plain function of its node, the time and a few bytes of its own (see
    // Action::lend): the manager runs `apply` on its own copy of the `stateSize` bytes at `state`.
    static constexpr unsigned kStateBytes = 24;
    void (*apply)(void* state, Node* target, float t) = nullptr;
    void* state = nullptr;
    unsigned stateSize = 0;
};

} // namespace engine
