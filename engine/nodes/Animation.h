#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class SpriteFrame;

/// Frames shown one after another, each for `delayPerUnit` seconds times its own delay units. Retains its frames
/// (and so their textures), so it outlives the caches that made them.
class Animation : public Ref {
public:
    struct Frame {
        SpriteFrame* spriteFrame;
        float delayUnits;
    };

    /// Autoreleased; retains every frame. Null frames are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    /// Autoreleased; empty, add frames with addSpriteFrame.
    static Animation* create();
    ~Animation() override;

    /// Retains the frame; delayUnits is the frame's share of time in units of delayPerUnit.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    const std::vector<Frame>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getTotalDelayUnits() const { return totalUnits_; }
    /// Seconds for one pass.
    float getDuration() const { return totalUnits_ * delayPerUnit_; }
    /// Passes an Animate makes (1 by default).
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    /// When set, an Animate that ends shows the frame the sprite had before it started.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    Animation() = default;

    std::vector<Frame> frames_;
    float delayPerUnit_ = 0;
    float totalUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
