/*
 * Gives touchable sprites a shared pressed look, click sound and analytics calls. touchBegan
 * leaves the grey tint on, so a subclass has to call restore in its own touchEnded.
 */
#include "hub/widgets/BoxTouchSprite.h"

#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMSound.h"

BoxTouchSprite::BoxTouchSprite(const std::string& image, const engine::Point& position)
    : lorimat::LMSprite(image, position) {
    setTouchEnabled(true, 0);
}

bool BoxTouchSprite::touchBegan(const engine::Point&) {
    setColor(engine::Color3B(150, 150, 150));
    return true;
}

void BoxTouchSprite::click() {
    lorimat::LMSound::getInstance()->playEffect("box_music/raw/box_click");
}

void BoxTouchSprite::event(const std::string& name) {
    lorimat::LMSystemUtil::sendTDMsg(name);
}

void BoxTouchSprite::event(const std::string& name, const std::string& label) {
    lorimat::LMSystemUtil::sendTDMsg(name, label);
}

void BoxTouchSprite::restore() {
    setColor(engine::Color3B(255, 255, 255));
}
