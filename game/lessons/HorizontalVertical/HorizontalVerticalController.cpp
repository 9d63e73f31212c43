#include "game/lessons/HorizontalVertical/HorizontalVerticalController.h"

#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"

LM_CLASS_DEFINE(HorizontalVerticalController, lorimat::LMController)

HorizontalVerticalController::HorizontalVerticalController() : LessonController(3) {}

lorimat::LMMediator* HorizontalVerticalController::createModel() {
    return new HorizontalVerticalModel(getView());
}
