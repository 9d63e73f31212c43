/*
 * Binds the balloon lesson to row 7 of the lesson table and supplies its textures and model.
 */
#include "game/lessons/DeIncrease/DeIncreaseController.h"

#include "game/lessons/DeIncrease/DeIncreaseModel.h"

LM_CLASS_DEFINE(DeIncreaseController, lorimat::LMController)

DeIncreaseController::DeIncreaseController() : LessonController(7) {}

// This list replaces the base one instead of adding to it, so the home button and the row's
// background are named again. The plist names are the part before the @ in the model's image
// names.
std::vector<std::string> DeIncreaseController::textures() const {
    return {"DeIncreaseScene/panda.plist",       "DeIncreaseScene/balloon.plist", "DeIncreaseScene/ballone_line.plist",
            "DeIncreaseScene/color1.plist",      "DeIncreaseScene/color2.plist",  "DeIncreaseScene/color3.plist",
            "DeIncreaseScene/color4.plist",      "DeIncreaseScene/color5.plist",  "DeIncreaseScene/grow.plist",
            "DeIncreaseScene/fly_balloon.plist", "button/btn_home.png",           "DeIncreaseScene/blg.png",
            "DeIncreaseScene/deHand1.png",       "DeIncreaseScene/deHand2.png",   "DeIncreaseScene/pump1.png",
            "DeIncreaseScene/pump2.png",         "DeIncreaseScene/score2.png",    "DeIncreaseScene/score.png"};
}

lorimat::LMMediator* DeIncreaseController::createModel() {
    return new DeIncreaseModel(getView());
}
