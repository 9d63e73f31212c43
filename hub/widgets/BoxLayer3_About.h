#pragma once

#include "hub/widgets/BoxTouchSprite.h"

/// The about button: switches the hub's touch off and pushes the about screen; its touch comes back when it
/// enters the scene again.
class BoxLayer3_About : public BoxTouchSprite {
public:
    BoxLayer3_About();
    void touchEnded(const engine::Point& point) override;
    void onEnter() override;
};
