#pragma once

#include "game/common/LessonController.h"

/// The long/short lesson (a monkey and two ropes), lesson 8 of the ring.
class ShortLongController : public LessonController {
    LM_CLASS_DECLARE(ShortLongController)

public:
    ShortLongController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
