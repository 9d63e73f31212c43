/*
 * Ties a controller to an engine scene by keeping it as the scene's user object, and relays the
 * view and the enter and exit events to it. A scene may have no controller, so each use tests for
 * null.
 */
#include "framework/core/LMScene.h"

#include "engine/base/Log.h"
#include "framework/core/LMController.h"
#include "framework/view/LMView.h"

namespace lorimat {

LMScene* LMScene::create(LMController* controller) {
    auto* scene = new LMScene;
    if (!scene->init()) {
        engine::log("LMScene: scene cannot be initialised");
        delete scene;
        if (controller) controller->release();
        return nullptr;
    }
    scene->autorelease();
    if (controller) {
        scene->setUserObject(controller);
        // Dropped only after the scene has stored the controller; released earlier, it could be
        // destroyed before the scene holds it.
        controller->release();
    }
    return scene;
}

LMController* LMScene::getController() const {
    return dynamic_cast<LMController*>(getUserObject());
}

void LMScene::setView(LMView* view) {
    if (!view) return;
    addChild(view, 0);
    if (LMController* controller = getController()) controller->setView(view);
}

void LMScene::onEnterTransitionDidFinish() {
    if (LMController* controller = getController()) controller->onEnter();
    engine::Scene::onEnterTransitionDidFinish();
}

void LMScene::onExit() {
    if (LMController* controller = getController()) controller->onExit();
    engine::Scene::onExit();
}

} // namespace lorimat
