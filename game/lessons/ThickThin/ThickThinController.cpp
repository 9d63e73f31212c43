#include "game/lessons/ThickThin/ThickThinController.h"

#include "game/lessons/ThickThin/ThickThinModel.h"

LM_CLASS_DEFINE(ThickThinController, lorimat::LMController)

ThickThinController::ThickThinController() : LessonController(5) {}

lorimat::LMMediator* ThickThinController::createModel() {
    return new ThickThinModel(getView());
}
