#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

class Animation;
class SpriteFrame;

/// Shows an animation's frames on a sprite over the animation's duration times its loops. When the animation
/// asks for it, the sprite gets back the frame it had at the start once the action ends (not when it is stopped
/// early). Runs only on sprites; on another node it does nothing.
class Animate : public ActionInterval {
public:
    /// Autoreleased; retains the animation. Null (logged) for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }
    /// Index of the frame last shown; -1 before the first.
    int getCurrentFrameIndex() const { return lastShown_; }

    Animate* copy() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Animate(Animation* animation);

    Animation* animation_ = nullptr;
    /// Start time of each frame as a fraction of one loop.
    std::vector<float> splitTimes_;
    SpriteFrame* originalFrame_ = nullptr;
    int lastShown_ = -1;
    unsigned executedLoops_ = 0;
};

} // namespace engine
