#pragma once

#include "game/common/LessonController.h"

/// Lesson 0 of the ring; its own textures and scene come with the lesson.
class EatController : public LessonController {
    LM_CLASS_DECLARE(EatController)

public:
    EatController();

protected:
    lorimat::LMMediator* createModel() override;
};
