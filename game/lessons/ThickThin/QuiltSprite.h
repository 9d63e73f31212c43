#pragma once

#include "framework/view/LMSprite.h"

class ThickThinModel;

/// A quilt: tap it, or drag it onto the panda, to cover her with it.
class QuiltSprite : public lorimat::LMSprite {
public:
    /// Moves of at most this many points on both axes leave a touch a tap.
    static constexpr float kDragThreshold = 30.0f;

    /// The model is borrowed: it outlives the sprites of its view.
    QuiltSprite(const std::string& image, const engine::Point& position, int tag, ThickThinModel* model);

    /// Stops the pulse, speaks the quilt's word and lifts the quilt above the others; claims the touch.
    bool touchBegan(const engine::Point& point) override;
    /// Past the threshold the touch becomes a drag and the quilt jumps to the finger.
    void touchMoved(const engine::Point& point) override;
    /// A tap covers the panda; a drag covers her when it ends on her, else the quilt goes back.
    void touchEnded(const engine::Point& point) override;
    void touchCancle(const engine::Point& point) override;

    bool isTap() const { return tap_; }
    void setTap(bool tap) { tap_ = tap; }
    const engine::Point& getStartPosition() const { return start_; }

private:
    engine::Point start_;
    bool tap_ = true;
    ThickThinModel* model_;
};
