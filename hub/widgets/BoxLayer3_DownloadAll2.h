#pragma once

#include "hub/widgets/BoxTouchSprite.h"

/// Opens the market's search for the maker's apps.
class BoxLayer3_DownloadAll2 : public BoxTouchSprite {
public:
    BoxLayer3_DownloadAll2();
    void touchEnded(const engine::Point& point) override;
};
