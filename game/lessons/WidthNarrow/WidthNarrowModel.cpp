#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

WidthNarrowModel::WidthNarrowModel(lorimat::LMView* view) : LessonModel(view, 2) {}

void WidthNarrowModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
}
