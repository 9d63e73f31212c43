/*
 * Names the pictures the wide/narrow lesson needs and builds its model on the controller's view.
 */
#include "game/lessons/WidthNarrow/WidthNarrowController.h"

#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

LM_CLASS_DEFINE(WidthNarrowController, lorimat::LMController)

WidthNarrowController::WidthNarrowController() : LessonController(2) {}

// All three dish sheets are listed, since the model picks its picture set only later, when it runs
// init.
std::vector<std::string> WidthNarrowController::textures() const {
    return {"button/btn_restart.png",   "button/btn_home.png",     "widthNarrow/dish1.plist",
            "widthNarrow/dish2.plist",  "widthNarrow/dish3.plist", "widthNarrow/smallDoor.plist",
            "widthNarrow/wnBg1.png",    "widthNarrow/wnBg2.png",   "widthNarrow/bell.png",
            "widthNarrow/board1.png",   "widthNarrow/board2.png",  "widthNarrow/xuDoor1.png",
            "widthNarrow/guideHand.png"};
}

lorimat::LMMediator* WidthNarrowController::createModel() {
    return new WidthNarrowModel(getView());
}
