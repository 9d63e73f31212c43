#pragma once

#include "game/common/LessonModel.h"

/// The lesson's model; its scene is the shell's until the lesson's own play is added in init().
class ShortLongModel : public LessonModel {
public:
    explicit ShortLongModel(lorimat::LMView* view);

    void stopSceneEffect() override;
};
