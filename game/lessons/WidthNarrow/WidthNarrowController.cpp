#include "game/lessons/WidthNarrow/WidthNarrowController.h"

#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

LM_CLASS_DEFINE(WidthNarrowController, lorimat::LMController)

WidthNarrowController::WidthNarrowController() : LessonController(2) {}

lorimat::LMMediator* WidthNarrowController::createModel() {
    return new WidthNarrowModel(getView());
}
