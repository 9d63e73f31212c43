#pragma once

#include "framework/view/LMSprite.h"

class HorizontalVerticalModel;

/// The panda that climbs the ladder; a tap before the first climb makes it wave.
class PandaSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    PandaSprite(const std::string& image, const engine::Point& position, int tag, HorizontalVerticalModel* model);
    PandaSprite(const std::string& image, const engine::Point& position, HorizontalVerticalModel* model);

    /// The model's pandaHi; claims the touch.
    bool touchBegan(const engine::Point& point) override;

private:
    HorizontalVerticalModel* model_;
};
