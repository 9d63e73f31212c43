#pragma once

#include "framework/core/LMMediator.h"
#include "game/common/LessonShell.h"

/// Base of the lesson models (mediators): the lesson's scene is built in init(), the shell's bar, ring and latch
/// come from LessonShell.
///
/// A lesson's own scene goes into its model's init() override, which calls, in the order its lesson gives:
/// addLessonBackground(), its own sprites, addButtonBar() and playIntroVoice(). Its stopSceneEffect() override
/// holds the lesson's own stopping steps (call LessonShell::stopSceneEffect() for "touch off; remove all actions").
class LessonModel : public lorimat::LMMediator, public LessonShell {
public:
    /// Autoreleased as mediators are; addMediator retains it.
    LessonModel(lorimat::LMView* view, int lessonIndex);

    /// Shell scene: background, button bar, intro voice.
    bool init() override;

protected:
    lorimat::LMView* shellView() override { return getView(); }
};
