/*
 * Draws the controls the lessons share and carries out the switches they ask for. addButtonBar()
 * arms a latch kept in LMSharePre under the lesson's key; home, previous and next spend it through
 * sceneSound(), so one bar gives one such switch, while restart does not ask it. Each switch sets
 * the intro flag that the lesson's next playIntroVoice() reads, runs the lesson's hooks and
 * replaces the scene last.
 */
#include "game/common/LessonShell.h"

#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "framework/widget/LMSoundControll.h"
#include "game/common/LessonScene.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

// True while previous or next builds the neighbour lesson (the switch builds its bar before it returns).
bool buildingNeighbour = false;

double engineSeconds() {
    return engine::Director::getInstance()->getTotalTime();
}

} // namespace

void LessonShell::addLessonBackground() {
    lorimat::LMView* view = shellView();
    if (!view) return;
    if (lorimat::LMSprite* background = lorimat::LMSprite::create(lesson().background, LMValue::getPoint("center")))
        view->addChildAsBg(background, 0);
}

void LessonShell::addButtonBar(int barZ, int navigationZ) {
    lorimat::LMView* view = shellView();
    if (!view) return;
    const LessonInfo& info = lesson();
    float delay = LMValue::getFloat("button.btn_delay");

    // Buttons autorelease themselves; the view retains them.
    auto addButton = [&](const char* image, const char* key, void (LessonShell::*action)(engine::Ref*), int z) {
        auto* button = new lorimat::LMButton(image, LMValue::getPoint(key), 0);
        button->setSelector(action, this);
        view->addChild(button, z);
        return button;
    };
    addButton("button/btn_home.png", "button.btn_home", &LessonShell::backHomeScene, barZ);
    LMSharePre::setBool(info.latchKey, true);
    // At engine second 20 with a delay of 2, a bar built by previous or next makes sceneSound()
    // refuse before second 22; for any other bar the 0 refuses nothing.
    settledAt_ = buildingNeighbour ? engineSeconds() + delay : 0;
    addButton("button/btn_pre.png", "button.btn_pre", &LessonShell::preScene, navigationZ)->setDisableTime(delay);
    addButton("button/btn_next.png", "button.btn_next", &LessonShell::nextScene, navigationZ)->setDisableTime(delay);

    auto* music = new lorimat::LMSoundControll(lorimat::LMSound::BGM, "button/btn_sound.png", "button/btn_unsound.png",
                                               LMValue::getPoint("button.btn_sound"), 0);
    music->setClickSound("sounds/btn_click.mp3");
    view->addChild(music, barZ);

    addButton("button/btn_restart.png", info.restartKey, &LessonShell::reStartScene, barZ);
}

void LessonShell::playIntroVoice() {
    if (!LMSharePre::getBool(lesson().introFlag)) lorimat::LMSound::getInstance()->playEffect(lesson().introVoice);
}

bool LessonShell::sceneSound() {
    // A tap that comes too early returns before the latch is touched, so a later tap can still use
    // it.
    if (engineSeconds() < settledAt_) return false;
    const char* latch = lesson().latchKey;
    if (!LMSharePre::getBool(latch)) return false;
    LMSharePre::setBool(latch, false);
    return true;
}

void LessonShell::stopSceneEffect() {
    switchTouchOff();
    removeAllActions();
}

void LessonShell::switchTouchOff() {
    if (lorimat::LMView* view = shellView()) view->getTouchParent()->setEnabled(false);
}

void LessonShell::removeAllActions() {
    engine::Director::getInstance()->getActionManager()->removeAllActions();
}

void LessonShell::releaseSound() {
    lorimat::LMSound::getInstance()->stopAllEffects();
}

void LessonShell::buttonSound() {
    lorimat::LMSound::getInstance()->playEffect("sounds/btn_click.mp3");
}

// The ring closes here: from lesson 0, (0 + 9 - 1) % 9 gives 8.
void LessonShell::preScene(engine::Ref*) {
    goToLesson(LessonTable::previous(lesson().index));
}

void LessonShell::nextScene(engine::Ref*) {
    goToLesson(LessonTable::next(lesson().index));
}

void LessonShell::goToLesson(int index) {
    if (!sceneSound()) return;
    stopSceneEffect();
    // Effects are stopped before the click is played; the other way round the click would be cut
    // off too.
    releaseSound();
    // Cleared on leaving, so the title is spoken at the next visit; playIntroVoice() reads the
    // flag without clearing it.
    LMSharePre::setBool(lesson().introFlag, false);
    buttonSound();
    beforeSwitch();
    // True just around the replacement, so that the new lesson's addButtonBar() sees it and sets
    // settledAt_; left true, a restarted lesson would refuse taps for a while as well.
    buildingNeighbour = true;
    LessonScene::replaceWith(LessonTable::newController(index));
    buildingNeighbour = false;
}

void LessonShell::backHomeScene(engine::Ref*) {
    if (!sceneSound()) return;
    // Effects that are playing go on into the menu.
    stopSceneEffect();
    LMSharePre::setBool(lesson().introFlag, false);
    buttonSound();
    beforeSwitch();
    beforeHome();
    LessonScene::replaceWith(LessonTable::newMenuController());
}

// Works without the latch, which the new instance's bar arms again, and sets the intro flag so
// that the title is not repeated.
void LessonShell::reStartScene(engine::Ref*) {
    const LessonInfo& info = lesson();
    // Only the hungry/full lesson stops its effects before it restarts.
    if (info.index == 0) stopSceneEffect();
    LMSharePre::setBool(info.introFlag, true);
    buttonSound();
    beforeSwitch();
    // Both instances use the same textures: the leaving one keeps them.
    if (lorimat::LMController* current = lorimat::LMDirector::getInstance()->getCurrentController())
        current->setDoUnload(false);
    LessonScene::replaceWith(LessonTable::newController(info.index));
}
