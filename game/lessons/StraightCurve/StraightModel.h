#pragma once

#include "framework/view/LMLayer.h"
#include "game/common/LessonShell.h"

/// View and model of the straight/curve lesson in one touch layer.
class StraightModel : public lorimat::LMLayer, public LessonShell {
public:
    /// Autoreleased; touch handling on; the button bar and the intro voice are built at once.
    static StraightModel* create();

    /// Only switches drawing off.
    void stopSceneEffect() override;

    using LessonShell::addLessonBackground;

protected:
    StraightModel();
    lorimat::LMView* shellView() override { return this; }
};
