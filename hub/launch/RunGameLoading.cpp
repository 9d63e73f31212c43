/*
 * Shows a white screen with a picture while the prepared game scene waits, then cross-fades into
 * it. The scene has to be handed over before the delay runs out; startup begins the delay, and its
 * end calls nextScene. The controller holds one reference to the waiting scene until the switch.
 */
#include "hub/launch/RunGameLoading.h"

#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/LayerColor.h"
#include "hub/net/BoxCheckAdModel.h"

RunGameLoading::~RunGameLoading() {
    // Matters only if the screen goes away before the switch; afterwards the field is null.
    if (nextScene_) nextScene_->release();
}

lorimat::LMView* RunGameLoading::View() {
    return lorimat::LMView::create();
}

void RunGameLoading::startup() {
    (new BoxCheckAdModel)->checkAdUpdate();
    lorimat::LMView* view = getView();
    if (!view) return;
    const engine::Size design(static_cast<float>(lorimat::LMValue::getInt("BaseWidth")),
                              static_cast<float>(lorimat::LMValue::getInt("BaseHeight")));
    view->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), design.width, design.height));
    if (lorimat::LMSprite* picture = lorimat::LMSprite::create("loading.png", lorimat::LMValue::getPoint("center")))
        view->addChild(picture);
    // The delay runs as an action of the view, so without a view the switch is never scheduled.
    view->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                             engine::CallFunc::create(this, &RunGameLoading::nextScene)));
}

void RunGameLoading::setNextScene(lorimat::LMScene* scene) {
    engine::assignRetained(nextScene_, scene);
}

void RunGameLoading::nextScene() {
    lorimat::LMScene* scene = nextScene_;
    // Also makes a second call harmless, as the first one clears the field.
    if (!scene) return;
    lorimat::LMDirector::getInstance()->replaceSceneWithTransition(engine::TransitionCrossFade::create(0.5f, scene),
                                                                   scene);
    // The field is cleared before the reference is dropped, so the destructor cannot release it
    // again. Both come after the director call, which still needs a live scene.
    nextScene_ = nullptr;
    scene->release();
}
