#pragma once

#include "game/common/LessonModel.h"

/// The lesson's model; its scene is the shell's until the lesson's own play is added in init().
class NewOldModel : public LessonModel {
public:
    explicit NewOldModel(lorimat::LMView* view);

    void stopSceneEffect() override;
};
