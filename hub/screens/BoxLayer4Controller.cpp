#include "hub/screens/BoxLayer4Controller.h"

#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMLayer.h"
#include "hub/screens/BoxLayer4Model.h"

LM_CLASS_DEFINE(BoxLayer4Controller, lorimat::LMController)

const char* const BoxLayer4Controller::kTextures[3] = {"box/about/bg.png", "box/about/back.png",
                                                       "box/about/feedback.png"};

void BoxLayer4Controller::onPreLoad() {
    lorimat::LMValue::getInstance()->load("box-value.xml");
    for (const char* name : kTextures)
        lorimat::LMTexture::load(name, true);
}

lorimat::LMView* BoxLayer4Controller::View() {
    return lorimat::LMLayer::create(true);
}

void BoxLayer4Controller::startup() {
    auto* model = new BoxLayer4Model;
    model->retain();
    model->build(getView());
    model->release();
}

void BoxLayer4Controller::onResUnload() {
    for (const char* name : kTextures)
        lorimat::LMTexture::unload(name, true);
}
