#pragma once

#include "framework/view/LMSprite.h"

class MagicLampModel;

/// The lamp: a tap brings the genie out, or lights the lamp while the genie is out.
class MagicSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    MagicSprite(const std::string& image, const engine::Point& position, int tag, MagicLampModel* model);

    /// lampBright while the genie is out, else lampExciting; claims the touch.
    bool touchBegan(const engine::Point& point) override;

    /// Set while the genie is out.
    bool isOut() const { return out_; }
    void setOut(bool out) { out_ = out; }

private:
    bool out_ = false;
    MagicLampModel* model_;
};
