#pragma once

#include "game/common/LessonModel.h"

/// The lesson's model; its scene is the shell's until the lesson's own play is added in init().
class MagicLampModel : public LessonModel {
public:
    explicit MagicLampModel(lorimat::LMView* view);

    void stopSceneEffect() override;
};
