#pragma once

#include "game/common/LessonController.h"

/// The straight/curve lesson, lesson 4 of the ring. Its view is its model (StraightModel); it adds no mediator.
class StraightCurveController : public LessonController {
    LM_CLASS_DECLARE(StraightCurveController)

public:
    StraightCurveController();

    lorimat::LMView* View() override;
    void startup() override;

protected:
    lorimat::LMMediator* createModel() override { return nullptr; }
};
