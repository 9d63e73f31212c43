#include "hub/screens/BoxLayer1Controller.h"

#include "framework/Util/LMDateUtil.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "hub/db/BoxDBModel.h"
#include "hub/net/BoxCheckAdModel.h"
#include "hub/screens/BoxLayer2Controller.h"

#include <string>

LM_CLASS_DEFINE(BoxLayer1Controller, lorimat::LMController)

int BoxLayer1Controller::appType = 0;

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
    BoxDBModel::copyDBFile2Mobile();
    appType = BoxDBModel::getAppType(lorimat::LMLocalize::PackageName);
    (new BoxCheckAdModel)->checkAdUpdate();
    BoxDBModel::updateAppList();
    view->runAction(engine::Sequence::create(engine::DelayTime::create(kHandOverSeconds),
                                             engine::CallFunc::create(this, &BoxLayer1Controller::toStartAnimation)));
}

void BoxLayer1Controller::toStartAnimation() {
    lorimat::LMDirector::getInstance()->replaceScene(lorimat::LMScene::create(new BoxLayer2Controller));
}

void BoxLayer1Controller::onResUnload() {
    lorimat::LMTexture::unloadUnused();
}
