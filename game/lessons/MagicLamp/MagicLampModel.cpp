#include "game/lessons/MagicLamp/MagicLampModel.h"

#include "framework/view/LMView.h"

MagicLampModel::MagicLampModel(lorimat::LMView* view) : LessonModel(view, 1) {}

void MagicLampModel::stopSceneEffect() {
    switchTouchOff();
    if (lorimat::LMView* view = getView()) view->stopAllActions();
    removeAllActions();
}
