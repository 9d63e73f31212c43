/*
 * Supplies the base controller with the image list and the model of this lesson. The list is put
 * together from names inside the scene folder, which get its prefix, and from full paths.
 */
#include "game/lessons/HorizontalVertical/HorizontalVerticalController.h"

#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"

LM_CLASS_DEFINE(HorizontalVerticalController, lorimat::LMController)

HorizontalVerticalController::HorizontalVerticalController() : LessonController(3) {}

std::vector<std::string> HorizontalVerticalController::textures() const {
    const std::string scene = "horizontalVerticalScene/";
    std::vector<std::string> names;
    // Only bare names belong in this list and the next one below; a name that already had the
    // folder would get the prefix twice.
    for (const char* name :
         {"hvBlueBg.png", "hvGrass.png", "panda.plist", "hand.plist", "littleGrass.png", "ladder.png"})
        names.push_back(scene + name);
    // These two lie outside the scene folder and go in as they are, like the shared buttons at the
    // end.
    names.insert(names.end(), {"hv1.png", "hv2.png"});
    for (const char* name :
         {"pandaHappy.plist", "pandaHi.plist",  "panda.plist",      "cloud.plist",     "fruit1.png",
          "fruitShadow1.png", "fruit2.png",     "fruitShadow2.png", "fruit3.png",      "cloud1.png",
          "cloud2.png",       "cloud3.png",     "block1.png",       "block1_1.png",    "block2.png",
          "block2_2.png",     "realBlock1.png", "realBlock2.png",   "realBlockS2.png", "realBlockS3.png",
          "toy1.png",         "toy2.png",       "toy3.png",         "toy4.png",        "toy5.png"})
        names.push_back(scene + name);
    names.insert(names.end(), {"button/btn_restart.png", "button/btn_home.png"});
    return names;
}

lorimat::LMMediator* HorizontalVerticalController::createModel() {
    // A new model for each call, bound to this controller's current view.
    return new HorizontalVerticalModel(getView());
}
