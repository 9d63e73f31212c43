#pragma once

#include "game/common/LessonController.h"

/// Lesson 1 of the ring; its own textures and scene come with the lesson.
class MagicLampController : public LessonController {
    LM_CLASS_DECLARE(MagicLampController)

public:
    MagicLampController();

protected:
    lorimat::LMMediator* createModel() override;
};
