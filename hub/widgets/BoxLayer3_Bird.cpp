/*
 * Shows the bird of one season and replays its flap and call on each touch. The season must be
 * stored before the first frame is set, since it is part of the image path.
 */
#include "hub/widgets/BoxLayer3_Bird.h"

#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"

BoxLayer3_Bird::BoxLayer3_Bird(const std::string& season) : season_(season) {
    setImage(frame(1));
    setAnchorPoint(engine::Point(0.5f, 0));
    setPosition(lorimat::LMValue::getPoint("box.layer3.bird"));
    setTouchEnabled(true, 0);
}

std::string BoxLayer3_Bird::frame(int n) const {
    return "box/season/" + season_ + "/bird" + std::to_string(n) + ".png";
}

bool BoxLayer3_Bird::touchBegan(const engine::Point&) {
    // Ending a flap still running and going back to frame 1 makes quick taps restart the animation
    // instead of overlapping.
    stopAllActions();
    setImage(frame(1));
    lorimat::LMSound::getInstance()->playEffect("box_music/raw/box_bird");
    playAnimate(0.4f, {frame(1), frame(2)}, 2, false);
    return true;
}
