#pragma once

#include "game/common/LessonModel.h"

/// The lesson's model; its scene is the shell's until the lesson's own play is added in init().
class HorizontalVerticalModel : public LessonModel {
public:
    explicit HorizontalVerticalModel(lorimat::LMView* view);

    void stopSceneEffect() override;

    static const int kGuideHandTag = 99999;
};
