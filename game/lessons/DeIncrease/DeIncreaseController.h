#pragma once

#include "game/common/LessonController.h"

/// The increase/decrease lesson (balloons and pump), lesson 7 of the ring.
class DeIncreaseController : public LessonController {
    LM_CLASS_DECLARE(DeIncreaseController)

public:
    DeIncreaseController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
