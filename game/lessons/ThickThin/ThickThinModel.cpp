#include "game/lessons/ThickThin/ThickThinModel.h"

#include "framework/view/LMView.h"

ThickThinModel::ThickThinModel(lorimat::LMView* view) : LessonModel(view, 5) {}

void ThickThinModel::stopSceneEffect() {
    switchTouchOff();
    if (lorimat::LMView* view = getView()) {
        view->stopAllActions();
        if (engine::Node* child = view->getChildByTag(5)) child->stopAllActions();
    }
    removeAllActions();
}
