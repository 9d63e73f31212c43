#pragma once

#include "framework/view/LMSprite.h"

#include <string>
#include <vector>

/// The panda of the season: an animation chosen by the stored season code, then 1.5 s without touch.
class BoxLayer3_Panda : public lorimat::LMSprite {
public:
    static constexpr float kLockSeconds = 1.5f;

    explicit BoxLayer3_Panda(const std::string& season);
    bool touchBegan(const engine::Point& point) override;
    void recover(float dt);

    /// Frame count and seconds of the animation for a season code; 0 frames for none.
    struct Animation {
        int frames;
        float seconds;
    };
    static Animation animationFor(const std::string& seasonCode);

private:
    std::string frame(int n) const;
    std::string season_;
};
