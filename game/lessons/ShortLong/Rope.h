#pragma once

#include "framework/view/LMSprite.h"

class ShortLongModel;

/// A rope of the long/short lesson: the coiled short and long ropes and the two ropes hanging from the branch.
/// A tap on a rope whose story may start sends the monkey down the matching rope.
class Rope : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    Rope(const std::string& image, const engine::Point& position, int tag, ShortLongModel* model);

    /// Switches the touch on with the priority it was last given (0 at first).
    void onEnter() override;

    /// Stops the idle timer, starts the matching story when it may; always claimed.
    bool touchBegan(const engine::Point& point) override;
    /// The rope scales back to 1.
    void touchEnded(const engine::Point& point) override;

    /// The hanging ropes' touch off.
    void closeTouch();
    /// Scales back to 1 over 0.3 s.
    void endPush();

private:
    ShortLongModel* model_;
};
