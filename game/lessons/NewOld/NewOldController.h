#pragma once

#include "framework/view/LMTouchDelegate.h"
#include "game/common/LessonController.h"

/// Lesson 6 of the ring; its own textures and scene come with the lesson.
class NewOldController : public LessonController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(NewOldController)

public:
    NewOldController();

protected:
    lorimat::LMMediator* createModel() override;
};
