/*
 * Sets up a lesson whose view and model are one object: View creates it, and startup adds the
 * background and resets the drawing state before the first stroke.
 */
#include "game/lessons/StraightCurve/StraightCurveController.h"

#include "framework/Util/LMSharePre.h"
#include "game/lessons/StraightCurve/StraightModel.h"

LM_CLASS_DEFINE(StraightCurveController, lorimat::LMController)

StraightCurveController::StraightCurveController() : LessonController(4) {}

std::vector<std::string> StraightCurveController::textures() const {
    return {"button/btn_restart.png",
            "button/btn_home.png",
            "horizontalVerticalScene/hand.plist",
            "straightCurveScene/miracle.plist",
            "straightCurveScene/tureThing1.plist",
            "straightCurveScene/tureThing2.plist",
            "straightCurveScene/blackRay.png",
            "straightCurveScene/kong1.png",
            "straightCurveScene/kong2.png",
            "straightCurveScene/xian1.png",
            "straightCurveScene/xian2.png"};
}

lorimat::LMView* StraightCurveController::View() {
    return StraightModel::create();
}

void StraightCurveController::startup() {
    if (auto* model = dynamic_cast<StraightModel*>(getView())) model->addLessonBackground();
    // 3 means no kind yet (1 is straight, 2 is curve). The model's stopSceneEffect leaves both
    // flags off in the user defaults, and without them on touchBegan would accept no stroke.
    lorimat::LMSharePre::setInt("lineOrNot", 3);
    lorimat::LMSharePre::setBool("drawLine", true);
    lorimat::LMSharePre::setBool("drawNoLine", true);
}
