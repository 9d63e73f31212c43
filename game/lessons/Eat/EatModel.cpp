#include "game/lessons/Eat/EatModel.h"

EatModel::EatModel(lorimat::LMView* view) : LessonModel(view, 0) {}

void EatModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
    removeAllActions();
}
