/*
 * Logs and sounds the tap, then opens the about screen on top of the hub, which stays on the scene
 * stack beneath it.
 */
#include "hub/widgets/BoxLayer3_About.h"

#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMTouchParent.h"
#include "hub/screens/BoxLayer4Controller.h"

BoxLayer3_About::BoxLayer3_About() : BoxTouchSprite("box/about.png", lorimat::LMValue::getPoint("box.layer3.about")) {
    setScale(0.8f);
}

void BoxLayer3_About::onEnter() {
    BoxTouchSprite::onEnter();
    setTouchEnabled(true, 0);
}

void BoxLayer3_About::touchEnded(const engine::Point&) {
    event("About_click");
    click();
    restore();
    // Touch goes off before the push, so a second quick tap can't stack another about screen.
    if (lorimat::LMTouchParent* parent = getTouchParent()) parent->setEnabled(false);
    setTouchEnabled(false, 0);
    lorimat::LMDirector::getInstance()->pushScene(lorimat::LMScene::create(new BoxLayer4Controller));
}
