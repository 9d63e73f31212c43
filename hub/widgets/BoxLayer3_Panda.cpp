/*
 * Draws the panda as a sprite that plays a short animation when touched and then ignores touches
 * for kLockSeconds. The pictures come from the season given at construction, while the number of
 * frames comes from a season code stored under "bg_" plus the language. touchBegan takes the lock
 * and schedules recover to release it.
 */
#include "hub/widgets/BoxLayer3_Panda.h"

#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "hub/launch/BoxUtil.h"

BoxLayer3_Panda::BoxLayer3_Panda(const std::string& season) : season_(season) {
    setImage(frame(1));
    setAnchorPoint(engine::Point(0.5f, 0));
    setPosition(lorimat::LMValue::getPoint("box.layer3.panda"));
    setTouchEnabled(true, 0);
}

std::string BoxLayer3_Panda::frame(int n) const {
    return "box/season/" + season_ + "/panda" + std::to_string(n) + ".png";
}

BoxLayer3_Panda::Animation BoxLayer3_Panda::animationFor(const std::string& seasonCode) {
    // An empty code is treated like season "0". This longest animation lasts 1.5 s, the same time
    // as the touch lock.
    if (seasonCode.empty() || seasonCode == "0") return {5, 1.5f};
    if (seasonCode == "1" || seasonCode == "2") return {4, 1.2f};
    if (seasonCode == "3") return {2, 0.6f};
    return {0, 0};
}

bool BoxLayer3_Panda::touchBegan(const engine::Point&) {
    setTouchEnabled(false, 0);
    scheduleOnce(engine::ScheduleSelector(this, &BoxLayer3_Panda::recover), kLockSeconds);
    lorimat::LMSound::getInstance()->playEffect("box_music/raw/box_pomo");
    stopAllActions();
    // Goes back to the first frame, because stopping an animation midway can leave another one
    // showing. A code with 0 frames keeps this still picture.
    setImage(frame(1));
    Animation animation = animationFor(lorimat::LMSharePre::getString("bg_" + BoxUtil::getLang4Box()));
    if (animation.frames > 0) {
        std::vector<std::string> frames;
        for (int n = 1; n <= animation.frames; ++n)
            frames.push_back(frame(n));
        playAnimate(animation.seconds, frames, 1, false);
    }
    return true;
}

void BoxLayer3_Panda::recover(float) {
    setTouchEnabled(true, 0);
}
