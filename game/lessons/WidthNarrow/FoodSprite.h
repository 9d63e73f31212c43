#pragma once

#include "framework/view/LMSprite.h"

class WidthNarrowModel;

/// A food on its dish (tags 31 and 32): a tap or a drag brings it forward once, then each tap takes a bite.
class FoodSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    FoodSprite(const std::string& image, const engine::Point& position, int tag, WidthNarrowModel* model);
    FoodSprite(const std::string& image, const engine::Point& position, WidthNarrowModel* model);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    /// May remove the food from the view (its last bite); the view keeps it alive until this returns.
    void touchEnded(const engine::Point& point) override;

    /// Set once the food was brought forward (by a tap or a drag).
    bool isMoved() const { return moved_; }
    void setMoved(bool moved) { moved_ = moved; }
    /// Set once the food stands in front, ready to be eaten.
    bool isReady() const { return ready_; }
    void setReady(bool ready) { ready_ = ready; }

private:
    bool moved_ = false;
    bool ready_ = false;
    WidthNarrowModel* model_;
};
