#pragma once

#include "framework/view/LMTouchDelegate.h"
#include "game/common/LessonController.h"

/// Lesson 2 of the ring; its own textures and scene come with the lesson.
class WidthNarrowController : public LessonController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(WidthNarrowController)

public:
    WidthNarrowController();

protected:
    lorimat::LMMediator* createModel() override;
};
