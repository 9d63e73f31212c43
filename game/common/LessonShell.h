#pragma once

#include "game/common/LessonTable.h"

namespace engine {
class Ref;
}
namespace lorimat {
class LMView;
}

/// The part every lesson shares: background, button bar, intro voice, the ring of previous and next lessons,
/// home and restart, and the one-shot navigation latch. Mixed into the lesson models (LessonModel) and into
/// StraightModel, whose view is its model.
class LessonShell {
public:
    explicit LessonShell(int lessonIndex) : lessonIndex_(lessonIndex) {}
    virtual ~LessonShell() = default;

    const LessonInfo& lesson() const { return LessonTable::get(lessonIndex_); }

    /// Button actions; sender is the button (unused).
    void preScene(engine::Ref* sender = nullptr);
    void nextScene(engine::Ref* sender = nullptr);
    void backHomeScene(engine::Ref* sender = nullptr);
    void reStartScene(engine::Ref* sender = nullptr);

    /// True once after the bar was built, then false until it is built again.
    bool sceneSound();
    /// Stops what the lesson runs before a switch. Default: the view's touch off, every action removed.
    virtual void stopSceneEffect();
    void releaseSound();
    void buttonSound();

protected:
    /// The view the shell adds to; the lesson's view.
    virtual lorimat::LMView* shellView() = 0;

    /// The lesson background at "center", z 0, as the view's background.
    void addLessonBackground();
    /// home, latch := true, previous, next, music toggle, restart. Home, music and restart go in at barZ, previous
    /// and next at navigationZ; both default to the view's default z.
    void addButtonBar(int barZ = 0, int navigationZ = 0);
    /// The lesson's spoken title unless its intro flag is true.
    void playIntroVoice();
    /// The lesson's own steps right before any switch of the shell.
    virtual void beforeSwitch() {}
    /// The lesson's own steps of home only, right after beforeSwitch().
    virtual void beforeHome() {}

    /// Steps of stopSceneEffect: the view's touch dispatch off; every action of the engine removed.
    void switchTouchOff();
    static void removeAllActions();

private:
    /// previous and next: through the latch to the lesson of the index, every playing effect stopped.
    void goToLesson(int index);

    int lessonIndex_;
    /// Engine seconds before which home, previous and next refuse taps: a bar that previous or next built takes
    /// none within the buttons' disable time, so the second tap of a double tap does not pass its fresh latch.
    double settledAt_ = 0;
};
