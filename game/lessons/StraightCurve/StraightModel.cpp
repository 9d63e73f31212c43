#include "game/lessons/StraightCurve/StraightModel.h"

#include "framework/Util/LMSharePre.h"

StraightModel::StraightModel() : LessonShell(4) {}

StraightModel* StraightModel::create() {
    // Views autorelease themselves; LMLayer has touch on.
    auto* model = new StraightModel();
    // The controller adds the background (z 0) after this: the bar lies above it.
    model->addButtonBar(1, 3);
    model->playIntroVoice();
    return model;
}

void StraightModel::stopSceneEffect() {
    lorimat::LMSharePre::setBool("drawLine", false);
    lorimat::LMSharePre::setBool("drawNoLine", false);
}
