/*
 * Supplies the base controller with the lesson's image list and its model.
 */
#include "game/lessons/Eat/EatController.h"

#include "game/lessons/Eat/EatModel.h"

LM_CLASS_DEFINE(EatController, lorimat::LMController)

EatController::EatController() : LessonController(0) {}

// Apart from the buttons and the background, the same paths stand as literals in EatModel, so
// renaming an image means changing both places.
std::vector<std::string> EatController::textures() const {
    return {"button/btn_restart.png",
            "button/btn_home.png",
            "eatScene/eatBg.png",
            "eatScene/little_girl/hungry/hungry.plist",
            "eatScene/little_girl/eat/eat.plist",
            "eatScene/little_girl/full/full.plist",
            "eatScene/fire.plist",
            "eatScene/stove.png",
            "eatScene/match.png",
            "eatScene/food1.png",
            "eatScene/food2.png",
            "eatScene/food3.png"};
}

lorimat::LMMediator* EatController::createModel() {
    return new EatModel(getView());
}
