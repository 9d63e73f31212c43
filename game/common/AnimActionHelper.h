#pragma once

#include <string>

namespace engine {
class Animation;
}

/// Frame animations straight from a plist sheet and a frame-name pattern, without an animation file.
class AnimActionHelper {
public:
    /// The frames named by the pattern with 1 to count - 1 in place of its "%d" (the frame numbered count is not
    /// used), delay seconds each. The sheet goes into the engine's sprite-frame cache unless it is there already;
    /// a frame the sheet lacks is left out (logged). A count of 1 or less gives an animation without frames.
    /// Autoreleased; the caller wraps it in an Animate.
    static engine::Animation* createAnim(const std::string& plist, const std::string& pattern, int count, float delay);

    /// The pattern with its first "%d" replaced by the number; a pattern without one is returned as it is.
    static std::string frameName(const std::string& pattern, int number);
};
