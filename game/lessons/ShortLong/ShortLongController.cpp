#include "game/lessons/ShortLong/ShortLongController.h"

#include "game/lessons/ShortLong/ShortLongModel.h"

LM_CLASS_DEFINE(ShortLongController, lorimat::LMController)

ShortLongController::ShortLongController() : LessonController(8) {}

lorimat::LMMediator* ShortLongController::createModel() {
    return new ShortLongModel(getView());
}
