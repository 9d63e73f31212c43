#include "game/lessons/NewOld/NewOldModel.h"

NewOldModel::NewOldModel(lorimat::LMView* view) : LessonModel(view, 6) {}

void NewOldModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
    removeAllActions();
}
