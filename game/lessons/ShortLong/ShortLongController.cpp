/*
 * Feeds the lesson base class with this lesson's number, textures and model; the constructor
 * passes 8 and the overrides supply the rest.
 */
#include "game/lessons/ShortLong/ShortLongController.h"

#include "game/lessons/ShortLong/ShortLongModel.h"

LM_CLASS_DEFINE(ShortLongController, lorimat::LMController)

ShortLongController::ShortLongController() : LessonController(8) {}

std::vector<std::string> ShortLongController::textures() const {
    return {"shortLongScene/monkeyAction/reachTree/reachTree.plist",
            "shortLongScene/monkeyAction/monkey/monkey.plist",
            "shortLongScene/blg/blg_1.png",
            "shortLongScene/flower/left.png",
            "button/btn_home.png",
            "button/btn_restart.png",
            "shortLongScene/rope/short_xuni.png",
            "shortLongScene/rope/long_xuni.png"};
}

// The model is built on the view this controller already has and fills it with sprites in its
// init.
lorimat::LMMediator* ShortLongController::createModel() {
    return new ShortLongModel(getView());
}
