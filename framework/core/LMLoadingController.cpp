/*
 * Runs the selector, waits on a view action, then hands the retained next scene to LMDirector. The
 * reference is given up once, either in nextScene or in the destructor.
 */
#include "framework/core/LMLoadingController.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/director/TransitionScene.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/view/LMView.h"

namespace lorimat {

LMLoadingController::~LMLoadingController() {
    if (next_) next_->release();
}

LMView* LMLoadingController::View() {
    return LMView::create();
}

void LMLoadingController::startup() {
    // Called even without a view; the timed switch, however, needs one to run its action.
    if (startupSelector_) startupSelector_(this);
    if (LMView* view = getView())
        view->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                 engine::CallFunc::create(this, &LMLoadingController::nextScene)));
}

void LMLoadingController::setNextScene(LMScene* scene) {
    engine::assignRetained(next_, scene);
}

void LMLoadingController::nextScene() {
    LMScene* next = next_;
    if (!next) return;
    // Cleared first, so a repeated call does nothing and the destructor does not release the scene
    // again. The local reference keeps it alive through the switch.
    next_ = nullptr;
    LMDirector::getInstance()->replaceSceneWithTransition(engine::TransitionCrossFade::create(0.5f, next), next);
    next->release();
}

} // namespace lorimat
