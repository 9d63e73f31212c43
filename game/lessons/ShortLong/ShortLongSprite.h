#pragma once

#include "framework/view/LMSprite.h"

class ShortLongModel;

/// The monkey of the long/short lesson. Resting (state 0) a tap plays its idle animation; on the long rope
/// (state 1) or the short rope (state 2) it keeps the touch and does nothing until the touch ends.
class ShortLongSprite : public lorimat::LMSprite {
public:
    enum State { kResting = 0, kOnLongRope = 1, kOnShortRope = 2 };

    /// The model is borrowed: it outlives the sprites of its view.
    ShortLongSprite(const std::string& image, const engine::Point& position, int tag, ShortLongModel* model);

    /// Resting: the idle animation, not claimed; otherwise claimed.
    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;

    /// On touch end; the touch stays on.
    void changeMove();
    void shortDown(engine::Node* node = nullptr);
    void longDown(engine::Node* node = nullptr);

    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    bool isMoved() const { return moved_; }
    const engine::Point& getTouchMonkeyPosition() const { return monkeyAtTouch_; }
    const engine::Point& getTouchRopePosition() const { return ropeAtTouch_; }

private:
    int state_ = kResting;
    bool moved_ = false;
    engine::Point monkeyAtTouch_;
    engine::Point ropeAtTouch_;
    ShortLongModel* model_;
};
