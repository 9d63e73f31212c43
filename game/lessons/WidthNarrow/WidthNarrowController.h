#pragma once

#include "framework/view/LMTouchDelegate.h"
#include "game/common/LessonController.h"

/// The wide/narrow lesson (doors and food), lesson 2 of the ring.
class WidthNarrowController : public LessonController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(WidthNarrowController)

public:
    WidthNarrowController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
