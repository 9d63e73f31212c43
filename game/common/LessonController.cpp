/*
 * Feeds one LessonInfo row into the framework's controller callbacks, so a subclass supplies just
 * its row index, its textures and its model. The row is looked up again on each call; the
 * controller itself keeps nothing but the index.
 */
#include "game/common/LessonController.h"

#include "framework/core/LMMediator.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMLayer.h"

LessonController::LessonController(int lessonIndex) : lessonIndex_(lessonIndex) {}

void LessonController::onPreLoad() {
    const LessonInfo& info = lesson();
    lorimat::LMValue::getInstance()->load("buttonValue.xml");
    lorimat::LMValue::getInstance()->load(info.valueFile);
    lorimat::LMAnimate::getInstance()->load(info.animationFile);
    for (const std::string& name : textures())
        lorimat::LMTexture::load(name, true);
}

lorimat::LMView* LessonController::View() {
    return lorimat::LMLayer::create(true);
}

void LessonController::startup() {
    const LessonInfo& info = lesson();
    // A row without a mediator name has its view as the model, so createModel() is not called for
    // it; a null model is skipped too.
    if (!info.mediatorName) return;
    if (lorimat::LMMediator* model = createModel()) addMediator(info.mediatorName, model);
}

void LessonController::onResUnload() {
    lorimat::LMTexture::unloadUnused();
}

int LessonController::getAdLayout() {
    return LessonAd::layout(lesson().adRule);
}

int LessonController::getAdSize() {
    return LessonAd::size(lesson().adRule);
}

std::vector<std::string> LessonController::textures() const {
    return {"button/btn_restart.png", "button/btn_home.png", lesson().background};
}
