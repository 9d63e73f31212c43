/*
 * Sets up lesson 1 by listing the pictures it needs and creating its model on the controller's
 * view.
 */
#include "game/lessons/MagicLamp/MagicLampController.h"

#include "game/lessons/MagicLamp/MagicLampModel.h"

LM_CLASS_DEFINE(MagicLampController, lorimat::LMController)

MagicLampController::MagicLampController() : LessonController(1) {}

std::vector<std::string> MagicLampController::textures() const {
    return {"button/btn_restart.png",         "button/btn_home.png",
            "magicLampScene/normalLamp.png",  "magicLampScene/backSmoke.plist",
            "magicLampScene/alahappy1.plist", "magicLampScene/alahappy2.plist",
            "magicLampScene/hand.plist",      "magicLampScene/aladdinShow.plist",
            "magicLampScene/lamp.plist",      "magicLampScene/smoke.plist",
            "magicLampScene/magicLampBg.png", "magicLampScene/pandaFly.plist",
            "magicLampScene/box1_1.png",      "magicLampScene/box1_2.png",
            "magicLampScene/box2_1.png",      "magicLampScene/box2_2.png"};
}

// The model's init adds nodes without testing the view, so the view must exist by then.
lorimat::LMMediator* MagicLampController::createModel() {
    return new MagicLampModel(getView());
}
