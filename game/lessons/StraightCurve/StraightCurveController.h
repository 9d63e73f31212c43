#pragma once

#include "game/common/LessonController.h"

/// The straight/curve lesson, lesson 4 of the ring. Its view is its model (StraightModel); it adds no mediator.
class StraightCurveController : public LessonController {
    LM_CLASS_DECLARE(StraightCurveController)

public:
    StraightCurveController();

    lorimat::LMView* View() override;
    /// The background, then "lineOrNot" = 3 and both drawing flags on.
    void startup() override;

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override { return nullptr; }
};
