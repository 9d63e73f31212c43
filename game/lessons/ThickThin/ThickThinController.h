#pragma once

#include "framework/view/LMTouchDelegate.h"
#include "game/common/LessonController.h"

/// The thick/thin lesson (a cold panda and two quilts), lesson 5 of the ring.
class ThickThinController : public LessonController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(ThickThinController)

public:
    ThickThinController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
