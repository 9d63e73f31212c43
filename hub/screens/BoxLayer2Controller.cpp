#include "hub/screens/BoxLayer2Controller.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMLayer.h"
#include "framework/widget/LMColorLayer.h"
#include "hub/db/BoxDBModel.h"
#include "hub/screens/BoxLayer1Controller.h"
#include "hub/screens/BoxLayer2Model.h"
#include "hub/widgets/BoxHub.h"

LM_CLASS_DEFINE(BoxLayer2Controller, lorimat::LMController)

void BoxLayer2Controller::onPreLoad() {
    lorimat::LMValue::getInstance()->load("box-value.xml");
    lorimat::LMAnimate::getInstance()->load("box-anim.xml");
    lorimat::LMTexture::load("box/start/start.plist", true);
    for (const std::string& name : BoxLayer2Model::sounds())
        lorimat::LMSound::getInstance()->loadEffect(name);
}

lorimat::LMView* BoxLayer2Controller::View() {
    lorimat::LMLayer* layer = lorimat::LMLayer::create(false);
    layer->addChild(lorimat::LMColorLayer::create(engine::Color4B(255, 255, 255, 255)));
    return layer;
}

void BoxLayer2Controller::startup() {
    auto* model = new BoxLayer2Model;
    model->retain();
    model->build(this);
    model->release();
    if (lorimat::LMView* view = getView())
        view->runAction(engine::Sequence::create(engine::DelayTime::create(kHubSeconds),
                                                 engine::CallFunc::create(this, &BoxLayer2Controller::toHub)));
}

void BoxLayer2Controller::toHub() {
    int type = BoxLayer1Controller::appType;
    if (type == 0) type = BoxDBModel::getAppType(lorimat::LMLocalize::PackageName);
    lorimat::LMDirector::getInstance()->replaceScene(lorimat::LMScene::create(BoxHub::forType(type).newController()));
}

void BoxLayer2Controller::onResUnload() {
    lorimat::LMTexture::unload("box/start/start.plist", true);
    for (const std::string& name : archiveFrames_)
        lorimat::LMTexture::unload(name, true);
    for (const std::string& name : BoxLayer2Model::sounds())
        lorimat::LMSound::getInstance()->unloadEffect(name);
    lorimat::LMAnimate::getInstance()->unload("box-anim.xml");
}
