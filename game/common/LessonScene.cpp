/*
 * Wraps a controller in a scene and hands it to the director, to replace the running scene or to
 * start one; without a scene the director is not called.
 */
#include "game/common/LessonScene.h"

#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"

void LessonScene::replaceWith(lorimat::LMController* controller) {
    if (!controller) return;
    if (lorimat::LMScene* scene = lorimat::LMScene::create(controller))
        lorimat::LMDirector::getInstance()->replaceScene(scene);
}

void LessonScene::runWith(lorimat::LMController* controller) {
    if (!controller) return;
    if (lorimat::LMScene* scene = lorimat::LMScene::create(controller))
        lorimat::LMDirector::getInstance()->runWithScene(scene);
}
