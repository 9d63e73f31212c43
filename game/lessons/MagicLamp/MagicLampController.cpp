#include "game/lessons/MagicLamp/MagicLampController.h"

#include "game/lessons/MagicLamp/MagicLampModel.h"

LM_CLASS_DEFINE(MagicLampController, lorimat::LMController)

MagicLampController::MagicLampController() : LessonController(1) {}

lorimat::LMMediator* MagicLampController::createModel() {
    return new MagicLampModel(getView());
}
