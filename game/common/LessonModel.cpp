/*
 * Joins mediator and shell under one row index; init() always reports success.
 */
#include "game/common/LessonModel.h"

LessonModel::LessonModel(lorimat::LMView* view, int lessonIndex)
    : lorimat::LMMediator(view), LessonShell(lessonIndex) {}

bool LessonModel::init() {
    addLessonBackground();
    addButtonBar();
    playIntroVoice();
    return true;
}
