#include "game/lessons/StraightCurve/StraightCurveController.h"

#include "framework/Util/LMSharePre.h"
#include "game/lessons/StraightCurve/StraightModel.h"

LM_CLASS_DEFINE(StraightCurveController, lorimat::LMController)

StraightCurveController::StraightCurveController() : LessonController(4) {}

lorimat::LMView* StraightCurveController::View() {
    return StraightModel::create();
}

void StraightCurveController::startup() {
    if (auto* model = dynamic_cast<StraightModel*>(getView())) model->addLessonBackground();
    lorimat::LMSharePre::setInt("lineOrNot", 3);
    lorimat::LMSharePre::setBool("drawLine", true);
    lorimat::LMSharePre::setBool("drawNoLine", true);
}
