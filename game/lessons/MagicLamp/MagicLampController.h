#pragma once

#include "game/common/LessonController.h"

/// The magic-lamp lesson (the genie comes out and goes back), lesson 1 of the ring.
class MagicLampController : public LessonController {
    LM_CLASS_DECLARE(MagicLampController)

public:
    MagicLampController();

protected:
    std::vector<std::string> textures() const override;
    lorimat::LMMediator* createModel() override;
};
