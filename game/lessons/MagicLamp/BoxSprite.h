#pragma once

#include "framework/view/LMSprite.h"

class MagicLampModel;

/// A gift box the genie presents; a tap opens it while the genie hovers.
class BoxSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    BoxSprite(const std::string& image, const engine::Point& position, int tag, MagicLampModel* model);

    /// The model's openBox; the touch is not claimed.
    bool touchBegan(const engine::Point& point) override;

    /// Set: the genie reacts with "alaHappy1" and the box's sparkles go when it disappears; clear: "alaHappy2".
    bool getFlag() const { return flag_; }
    void setFlag(bool flag) { flag_ = flag; }

private:
    bool flag_ = false;
    MagicLampModel* model_;
};
