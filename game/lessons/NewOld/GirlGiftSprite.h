#pragma once

#include "framework/view/LMSprite.h"

class NewOldModel;

/// One gift of the box: a touch dresses the panda with it.
class GirlGiftSprite : public lorimat::LMSprite {
public:
    /// The model is borrowed: it outlives the sprites of its view.
    GirlGiftSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model);
    GirlGiftSprite(const std::string& image, const engine::Point& position, NewOldModel* model);

    bool touchBegan(const engine::Point& point) override;

    /// Set by the model once the gift has dressed the panda.
    bool isGiven() const { return given_; }
    void setGiven(bool given) { given_ = given; }

private:
    bool given_ = false;
    NewOldModel* model_;
};
