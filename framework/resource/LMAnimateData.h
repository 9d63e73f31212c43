#pragma once

#include <set>
#include <string>
#include <vector>

namespace lorimat {

/// One frame animation as read from an animation file. Copyable.
class LMAnimateData {
public:
    /// Delay per frame when the file gives none, in seconds.
    static constexpr float DefaultDelay = 0.1f;

    /// Frames to use ("num"); at most the frame ids listed are used.
    int num = 0;
    /// Seconds per frame.
    float delay = DefaultDelay;
    /// Frame ids ("<sheet>@<frame>" or image paths), in file order.
    std::vector<std::string> frames;
    /// Sheets loaded on demand for this animation that are still to be given up (LMAnimate::dynamicUnLoad).
    std::set<std::string> reloadPlist;

    /// Number of frames an action built from the data shows at most.
    int usableFrames() const;
};

} // namespace lorimat
