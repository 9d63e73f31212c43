#include "game/lessons/DeIncrease/DeIncreaseModel.h"

#include "framework/view/LMView.h"

DeIncreaseModel::DeIncreaseModel(lorimat::LMView* view) : LessonModel(view, 7) {}

bool DeIncreaseModel::init() {
    // The shell scene until the balloons and the pump are added.
    return LessonModel::init();
}

void DeIncreaseModel::stopSceneEffect() {
    if (lorimat::LMView* view = getView()) {
        if (engine::Node* hand = view->getChildByTag(kGuideHandTag)) hand->stopAllActions();
        if (engine::Node* pump = view->getChildByTag(kPumpTag)) pump->unscheduleAllSelectors();
    }
    switchTouchOff();
    removeAllActions();
}
