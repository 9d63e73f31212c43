#include "game/lessons/ShortLong/ShortLongModel.h"

ShortLongModel::ShortLongModel(lorimat::LMView* view) : LessonModel(view, 8) {}

void ShortLongModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
    removeAllActions();
}
