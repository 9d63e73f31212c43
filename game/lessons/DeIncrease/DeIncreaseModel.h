#pragma once

#include "game/common/LessonModel.h"

/// Model of the increase/decrease lesson, mediator "deincreaseLayer".
/// The lesson's scene is built in init(): background, then its sprites, then, in its own order, the shell's
/// addButtonBar() and playIntroVoice() (see LessonModel). stopSceneEffect() holds the lesson's stopping steps.
class DeIncreaseModel : public LessonModel {
public:
    explicit DeIncreaseModel(lorimat::LMView* view);

    bool init() override;
    void stopSceneEffect() override;

    static const int kGuideHandTag = 99999;
    static const int kPumpTag = 16;
};
