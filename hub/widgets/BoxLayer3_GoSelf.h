#pragma once

#include "hub/widgets/BoxTouchSprite.h"

/// The game's own icon in a bobbing frame: starts the game.
class BoxLayer3_GoSelf : public BoxTouchSprite {
public:
    BoxLayer3_GoSelf();
    void touchEnded(const engine::Point& point) override;
};
