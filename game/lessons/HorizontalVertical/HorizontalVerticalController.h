#pragma once

#include "game/common/LessonController.h"

/// Lesson 3 of the ring; its own textures and scene come with the lesson.
class HorizontalVerticalController : public LessonController {
    LM_CLASS_DECLARE(HorizontalVerticalController)

public:
    HorizontalVerticalController();

protected:
    lorimat::LMMediator* createModel() override;
};
