#pragma once

#include "hub/widgets/BoxTouchSprite.h"

#include <string>

/// The shop sign: drops in at construction, then swings forever; opens the shop's link.
class BoxLayer3_PlumCart : public BoxTouchSprite {
public:
    explicit BoxLayer3_PlumCart(const std::string& link);
    void touchEnded(const engine::Point& point) override;
    /// Swings by -20 degrees in 8 s and back, forever.
    void shakeForever();

    const std::string& getLink() const { return link_; }

private:
    std::string link_;
};
