#pragma once

#include "framework/view/LMSprite.h"

class MagicLampModel;

/// The genie; a tap while it hovers makes it fly a loop.
class AlaSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    AlaSprite(const std::string& image, const engine::Point& position, int tag, MagicLampModel* model);

    /// The model's alsddinClick; the touch is not claimed.
    bool touchBegan(const engine::Point& point) override;

private:
    MagicLampModel* model_;
};
