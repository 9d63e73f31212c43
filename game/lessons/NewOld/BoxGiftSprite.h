#pragma once

#include "framework/view/LMSprite.h"

class NewOldModel;

/// Front and lid of the gift box: a touch opens or closes it.
class BoxGiftSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    BoxGiftSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model);
    BoxGiftSprite(const std::string& image, const engine::Point& position, NewOldModel* model);

    bool touchBegan(const engine::Point& point) override;

private:
    NewOldModel* model_;
};
