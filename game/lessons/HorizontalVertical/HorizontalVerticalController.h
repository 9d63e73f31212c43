#pragma once

#include "game/common/LessonController.h"

/// The horizontal/vertical lesson (blocks on a ladder), lesson 3 of the ring.
class HorizontalVerticalController : public LessonController {
    LM_CLASS_DECLARE(HorizontalVerticalController)

public:
    HorizontalVerticalController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
