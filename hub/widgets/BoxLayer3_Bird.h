#pragma once

#include "framework/view/LMSprite.h"

#include <string>

/// The bird of the season: flaps twice on every touch, with its call.
class BoxLayer3_Bird : public lorimat::LMSprite {
public:
    explicit BoxLayer3_Bird(const std::string& season);
    bool touchBegan(const engine::Point& point) override;

    const std::string& getSeason() const { return season_; }

private:
    std::string frame(int n) const;
    std::string season_;
};
