#pragma once

#include "framework/view/LMSprite.h"

class WidthNarrowModel;

/// A small door (tags 11 and 12): dragged, it shows its full size; released on its own frame it fits, else it
/// goes back to where the drag began.
class DoorSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    DoorSprite(const std::string& image, const engine::Point& position, int tag, WidthNarrowModel* model);
    DoorSprite(const std::string& image, const engine::Point& position, WidthNarrowModel* model);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    /// May remove the door from the view (it fits); the view keeps it alive until this returns.
    void touchEnded(const engine::Point& point) override;

    const engine::Point& getStartPoint() const { return startPoint_; }

private:
    engine::Point startPoint_;
    WidthNarrowModel* model_;
};
