/*
 * Logs the event, clears the touch tint, plays the click sound and calls LMSystemUtil::share when
 * a touch ends.
 */
#include "hub/widgets/BoxLayer3_Share.h"

#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMValue.h"

BoxLayer3_Share::BoxLayer3_Share() : BoxTouchSprite("box/share.png", lorimat::LMValue::getPoint("box.layer3.share")) {}

void BoxLayer3_Share::touchEnded(const engine::Point&) {
    event("Share_click");
    restore();
    click();
    lorimat::LMSystemUtil::share();
}
