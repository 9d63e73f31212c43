#pragma once

#include "game/common/LessonController.h"

/// The hungry/full lesson (a girl, a match and three foods), lesson 0 of the ring.
class EatController : public LessonController {
    LM_CLASS_DECLARE(EatController)

public:
    EatController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
