#pragma once

#include "framework/view/LMSprite.h"

class WidthNarrowModel;

/// The dashed outline of an empty door frame (tags 41 and 42): pressed, it dips and clicks.
class XuDoorSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    XuDoorSprite(const std::string& image, const engine::Point& position, int tag, WidthNarrowModel* model);
    XuDoorSprite(const std::string& image, const engine::Point& position, WidthNarrowModel* model);

    bool touchBegan(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;

private:
    WidthNarrowModel* model_;
};
