#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"

#include "framework/view/LMView.h"

HorizontalVerticalModel::HorizontalVerticalModel(lorimat::LMView* view) : LessonModel(view, 3) {}

void HorizontalVerticalModel::stopSceneEffect() {
    switchTouchOff();
    if (lorimat::LMView* view = getView())
        if (engine::Node* hand = view->getChildByTag(kGuideHandTag)) hand->stopAllActions();
    removeAllActions();
}
