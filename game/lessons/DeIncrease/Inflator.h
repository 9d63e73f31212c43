#pragma once

#include "framework/view/LMSprite.h"

class DeIncreaseModel;

/// The pump handle: hold it to pump (one stroke per frame, ten at most), let go to let it spring back, which
/// gives a few more growth steps.
class Inflator : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    Inflator(const std::string& image, const engine::Point& position, int tag, DeIncreaseModel* model);

    /// Starts the strokes; claims the touch.
    bool touchBegan(const engine::Point& point) override;
    /// Ignored once the handle has sprung back by itself; otherwise starts the release ticks.
    void touchEnded(const engine::Point& point) override;

    /// Scheduled every 1/60 s while pressed.
    void pushDown(float dt);
    /// Scheduled every 0.02 s after a release.
    void pushDown1(float dt);
    void endPush();
    /// Hooks of the pump that this lesson leaves empty.
    void produceBalloon() {}
    void addCountNum() {}
    void showWord() {}

    float getTickTime() const { return tickTime_; }
    float getPressAmount() const { return pressAmount_; }
    bool isSprung() const { return sprung_ != 0; }
    bool isReleased() const { return released_ != 0; }

private:
    float tickTime_ = 0;
    float pressAmount_ = 0;
    char sprung_ = 0;
    char released_ = 0;
    DeIncreaseModel* model_;
};
