#include "game/lessons/NewOld/NewOldController.h"

#include "game/lessons/NewOld/NewOldModel.h"

LM_CLASS_DEFINE(NewOldController, lorimat::LMController)

NewOldController::NewOldController() : LessonController(6) {}

lorimat::LMMediator* NewOldController::createModel() {
    return new NewOldModel(getView());
}
