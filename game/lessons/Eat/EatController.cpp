#include "game/lessons/Eat/EatController.h"

#include "game/lessons/Eat/EatModel.h"

LM_CLASS_DEFINE(EatController, lorimat::LMController)

EatController::EatController() : LessonController(0) {}

lorimat::LMMediator* EatController::createModel() {
    return new EatModel(getView());
}
