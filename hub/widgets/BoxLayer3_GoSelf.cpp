/*
 * Shows the running app's icon, found by package name, inside a frame that bobs without end, and
 * starts the game on a tap.
 */
#include "hub/widgets/BoxLayer3_GoSelf.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMValue.h"
#include "hub/launch/BoxUtil.h"

BoxLayer3_GoSelf::BoxLayer3_GoSelf()
    : BoxTouchSprite("box/logo_frame.png", lorimat::LMValue::getPoint("box.layer3.goself")) {
    const engine::Size size = getContentSize();
    // If the icon can't be created, the frame stays empty but still works as a button.
    if (lorimat::LMSprite* icon =
            lorimat::LMSprite::create("box/logo/" + lorimat::LMLocalize::PackageName + ".icon.png",
                                      engine::Point(size.width / 2, size.height * 0.58f))) {
        icon->setScale(0.6f);
        addChild(icon);
    }
    // A frame 100 high rises 10 in half a second and sinks back in the next; the exact reverse
    // keeps it from drifting.
    auto* bob = engine::MoveBy::create(0.5f, engine::Point(0, size.height / 10));
    runAction(engine::RepeatForever::create(engine::Sequence::create(bob, bob->reverse())));
}

void BoxLayer3_GoSelf::touchEnded(const engine::Point&) {
    event("GoSlef_click");
    click();
    restore();
    BoxUtil::startGame();
}
