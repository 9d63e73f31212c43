#include "game/lessons/StraightCurve/StraightModel.h"

#include "framework/Util/LMSharePre.h"

StraightModel::StraightModel() : LessonShell(4) {}

StraightModel* StraightModel::create() {
    // Views autorelease themselves; LMLayer has touch on.
    auto* model = new StraightModel();
    model->addButtonBar();
    model->playIntroVoice();
    return model;
}

void StraightModel::stopSceneEffect() {
    lorimat::LMSharePre::setBool("drawLine", false);
    lorimat::LMSharePre::setBool("drawNoLine", false);
}
