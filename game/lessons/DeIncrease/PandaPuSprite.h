#pragma once

#include "framework/view/LMSprite.h"

class DeIncreaseModel;

/// The panda that holds the bunch; a tap makes it wave.
class PandaPuSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    PandaPuSprite(const std::string& image, const engine::Point& position, int tag, DeIncreaseModel* model);

    /// The frame it shows when it does not wave.
    static constexpr const char* kRestingFrame = "DeIncreaseScene/panda.plist@sayhello1.png";

    /// The model's pandaShow; the touch is not claimed.
    bool touchBegan(const engine::Point& point) override;
    /// Stops its actions, a wave among them, and shows its resting frame.
    void rest();

private:
    DeIncreaseModel* model_;
};
