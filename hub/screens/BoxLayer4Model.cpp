#include "hub/screens/BoxLayer4Model.h"

#include "framework/core/LMDirector.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMLabel.h"
#include "hub/screens/BoxLayer1Controller.h"

using lorimat::LMValue;

LM_CLASS_DEFINE(BoxLayer4Model, lorimat::LMModel)

void BoxLayer4Model::build(lorimat::LMView* view) {
    if (!view) return;
    if (lorimat::LMSprite* bg = lorimat::LMSprite::create("box/about/bg.png", LMValue::getPoint("center")))
        view->addChild(bg);
    struct Line {
        std::string text;
        float size;
        const char* position;
        int tag;
        engine::Size box;
    } lines[] = {{BoxLayer1Controller::copyrightLine(), 22, "box.layer4.copyright", kCopyrightTag, {}},
                 {"v" + lorimat::LMSystemUtil::getVersionName(), 22, "box.layer4.version", kVersionTag, {}},
                 {LMValue::getString("box.layer4.introtext"), 24, "box.layer4.intro", kIntroTag,
                  LMValue::getSize("box.layer4.introsize")}};
    for (const Line& line : lines) {
        auto* label = lorimat::LMLabel::create(line.text, line.size, line.box);
        label->setColor(engine::Color3B(50, 50, 50));
        label->setPosition(LMValue::getPoint(line.position));
        label->setTag(line.tag);
        view->addChild(label);
    }
    auto* back = new BoxLayer4_Back;
    back->setTag(kBackTag);
    view->addChild(back);
    auto* feedback = new BoxLayer4_FeedBack;
    feedback->setTag(kFeedbackTag);
    view->addChild(feedback);
}

BoxLayer4_Back::BoxLayer4_Back() : lorimat::LMButton("box/about/back.png", LMValue::getPoint("box.layer4.back"), 0) {
    setClickSound("box_music/raw/box_click");
}

void BoxLayer4_Back::handle() {
    lorimat::LMDirector::getInstance()->popScene();
}

BoxLayer4_FeedBack::BoxLayer4_FeedBack()
    : lorimat::LMButton("box/about/feedback.png", LMValue::getPoint("box.layer4.feedback"), 0) {
    setClickSound("box_music/raw/box_click");
}

void BoxLayer4_FeedBack::handle() {
    lorimat::LMSystemUtil::openFeedback();
}
