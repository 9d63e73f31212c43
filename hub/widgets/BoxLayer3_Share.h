#pragma once

#include "hub/widgets/BoxTouchSprite.h"

/// Shares the app through the Java side.
class BoxLayer3_Share : public BoxTouchSprite {
public:
    BoxLayer3_Share();
    void touchEnded(const engine::Point& point) override;
};
