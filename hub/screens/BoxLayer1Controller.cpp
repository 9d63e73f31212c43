#include "hub/screens/BoxLayer1Controller.h"

#include "framework/Util/LMDateUtil.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"

#include <string>

std::string BoxLayer1Controller::copyrightLine() {
    return "\xC2\xA9 " + lorimat::LMDateUtil::formatTime("%Y", lorimat::LMDateUtil::getCurrentDate()) +
           " Lorimat. All rights reserved.";
}

void BoxLayer1Controller::onPreLoad() {
    lorimat::LMTexture::load("box/logo.png", true);
}

void BoxLayer1Controller::startup() {
    lorimat::LMView* view = getView();
    if (!view) return;
    const float width = static_cast<float>(lorimat::LMValue::getInt("BaseWidth"));
    const float height = static_cast<float>(lorimat::LMValue::getInt("BaseHeight"));
    view->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), width, height));
    if (lorimat::LMSprite* logo = lorimat::LMSprite::create("box/logo.png", lorimat::LMValue::getPoint("center")))
        view->addChild(logo);
    if (engine::LabelTTF* line =
            engine::LabelTTF::create(copyrightLine(), lorimat::LMLocalize::getLocalizeFont(), 20)) {
        line->setColor(engine::Color3B(96, 96, 96));
        line->setPosition(engine::Point(width / 2, height * 0.08f));
        view->addChild(line);
    }
}

void BoxLayer1Controller::onResUnload() {
    lorimat::LMTexture::unloadUnused();
}
