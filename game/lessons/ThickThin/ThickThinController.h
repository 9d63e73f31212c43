#pragma once

#include "framework/view/LMTouchDelegate.h"
#include "game/common/LessonController.h"

/// Lesson 5 of the ring; its own textures and scene come with the lesson.
class ThickThinController : public LessonController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(ThickThinController)

public:
    ThickThinController();

protected:
    lorimat::LMMediator* createModel() override;
};
