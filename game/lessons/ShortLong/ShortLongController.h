#pragma once

#include "game/common/LessonController.h"

/// Lesson 8 of the ring; its own textures and scene come with the lesson.
class ShortLongController : public LessonController {
    LM_CLASS_DECLARE(ShortLongController)

public:
    ShortLongController();

protected:
    lorimat::LMMediator* createModel() override;
};
