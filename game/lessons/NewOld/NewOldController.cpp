/*
 * Supplies the lesson base class with the two things it asks for: the texture names and the model
 * that runs the scene on the controller's view.
 */
#include "game/lessons/NewOld/NewOldController.h"

#include "game/lessons/NewOld/NewOldModel.h"

LM_CLASS_DEFINE(NewOldController, lorimat::LMController)

NewOldController::NewOldController() : LessonController(6) {}

// The sheets gift.plist and assist.plist are here because the model takes single frames from them,
// written as "sheet.plist@frame".
std::vector<std::string> NewOldController::textures() const {
    return {"newOldScene/gift.plist",       "newOldScene/perPanda.plist", "newOldScene/pandaHello.plist",
            "newOldScene/pandaSweat.plist", "newOldScene/pandaH.plist",   "button/btn_restart.png",
            "button/btn_home.png",          "newOldScene/noBg.png",       "newOldScene/wand1.png",
            "newOldScene/wand2.png",        "newOldScene/panda.png",      "newOldScene/box.png",
            "newOldScene/box1.png",         "newOldScene/box2.png",       "newOldScene/pandaSad.png",
            "newOldScene/besom.png",        "newOldScene/pandaSad1.png",  "newOldScene/pandaSad2.png",
            "newOldScene/pandaSd.png",      "newOldScene/rubbish1.png",   "newOldScene/rubbish2.png",
            "newOldScene/rubbish3.png",     "newOldScene/rubbish4.png",   "newOldScene/rubbish4.png",
            "newOldScene/assist.plist",     "newOldScene/dirt.png"};
}

// Not released here: mediators are autoreleased.
lorimat::LMMediator* NewOldController::createModel() {
    return new NewOldModel(getView());
}
