#pragma once

namespace engine {

class Action;
class ActionInterval;

/// A stretch of frames in which a node's first action only advances one interval's clock and updates one part, so
/// the action manager runs those frames from here without reading the actions in between. While an interval's
/// clock is held here, its own elapsed time is stale; anything that reads or changes it settles the lane first.
struct ActionLane {
    // The interval whose step a step of the node's action comes down to; null when there is no lane.
    ActionInterval* clock = nullptr;
    // Updated every frame: the clock itself, or the part of a sequence that holds the clock's time.
    Action* part = nullptr;
    double elapsed = 0;
    double inverse = 0;
    float duration = 0;
    // The part is the sequence's current part: it spans [start, end) of the sequence's time.
    bool sequenced = false;
    double start = 0, end = 0, partInverse = 0;
};

} // namespace engine
