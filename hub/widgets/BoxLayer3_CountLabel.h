#pragma once

#include "framework/view/LMSprite.h"

/// Count badge of a guide post: the frame of the count (at most 20) of "box/countLabel.plist"; invisible
/// below 1. Takes no touch.
class BoxLayer3_CountLabel : public lorimat::LMSprite {
public:
    static constexpr int kMaxCount = 20;

    BoxLayer3_CountLabel(int count, const engine::Point& position, int tag);
    /// The frame id shown for a count.
    static std::string frameOf(int count);
};
