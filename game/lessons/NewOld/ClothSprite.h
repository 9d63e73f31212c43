#pragma once

#include "framework/view/LMSprite.h"

class NewOldModel;

/// The new (tag 1) and the old (tag 2) clothes: tapped or dragged onto the panda. The garment follows the finger
/// only in steps of more than 30 points, so a small wobble still counts as a tap.
class ClothSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    ClothSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model);
    ClothSprite(const std::string& image, const engine::Point& position, NewOldModel* model);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;

    const engine::Point& getStartPoint() const { return startPoint_; }
    bool isClicked() const { return clicked_; }

private:
    engine::Point startPoint_;
    bool clicked_ = false;
    NewOldModel* model_;
};
