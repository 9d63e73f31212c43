#pragma once

#include "framework/core/LMModel.h"

#include <string>
#include <vector>

class BoxLayer2Controller;

/// Builds the start animation on its controller's view: starts the daily check for a new archive, then plays
/// the stored archive's frames ("frame_1.png" ... in the archive) or the default animation "box_start", and
/// schedules the sounds at the times of "box.layer2.sound1" and "box.layer2.sound2". Transient.
class BoxLayer2Model : public lorimat::LMModel {
    LM_CLASS_DECLARE(BoxLayer2Model)

public:
    /// Longest archive read: frames "frame_1.png" to "frame_<kMaxFrames>.png".
    static constexpr int kMaxFrames = 24;
    /// Seconds one pass of an archive's frames takes.
    static constexpr float kArchiveSeconds = 3.0f;
    static constexpr int kAnimationTag = 1;

    void build(BoxLayer2Controller* controller);
    /// The effects of the animation, in order of their times.
    static const std::vector<std::string>& sounds();
    /// Registers the archive's frames; empty when the archive is missing or holds none.
    static std::vector<std::string> loadArchive(const std::string& path);
};
