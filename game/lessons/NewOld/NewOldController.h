#pragma once

#include "framework/view/LMTouchDelegate.h"
#include "game/common/LessonController.h"

/// The new/old lesson (clothes, gifts, dirt and rubbish), lesson 6 of the ring.
class NewOldController : public LessonController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(NewOldController)

public:
    NewOldController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
