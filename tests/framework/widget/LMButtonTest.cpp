/*
 * Drives buttons with simulated touches and checks clicks, looks, sounds, the disable time and the
 * mute toggle. The helpers down(), move(), up() and cancel() send a phase for finger 0 and run a
 * frame, so the result can be checked straight after. Several tests loop over cases and place
 * their buttons at the same spot, which is why each round removes its own before the next begins.
 * Sounds go to a recording audio engine, whose calls and volumes stand in for real playback. One
 * test has the selector replace the scene and remove the button that is calling it.
 */
#include "framework/widget/LMButton.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/support/FrameworkFixture.h"
#include "framework/view/LMLayer.h"
#include "framework/widget/LMSoundControll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Point;
using lorimat::LMButton;
using lorimat::LMSound;
using lorimat::LMSoundControll;

namespace {

// A 100 x 100 button centred here covers 462 to 562 across and 334 to 434 up, so (540, 400) is
// still on it and (900, 700) is clear of it.
const Point kInside(512, 384);
const Point kInsideToo(540, 400);
const Point kOutside(900, 700);

class PlainController : public lorimat::LMController {
public:
    lorimat::LMView* View() override { return lorimat::LMLayer::create(true); }
};

// Counts its own clicks through a selector of its own class given without a target.
class CountingButton : public LMButton {
public:
    // The position and priority 0 are fixed, so two of these buttons overlap exactly and the one
    // added later is asked first. The destroyed flag is optional.
    CountingButton(const std::string& image, const std::string& pressed, bool* destroyed = nullptr)
        : LMButton(&CountingButton::onClick, image, pressed, kInside, 0), destroyed_(destroyed) {}
    ~CountingButton() override {
        if (destroyed_) *destroyed_ = true;
    }
    void onClick(engine::Ref* sender) {
        ++clicks;
        lastSender = sender;
    }
    int clicks = 0;
    engine::Ref* lastSender = nullptr;

private:
    bool* destroyed_;
};

// A scene with one view at the origin; buttons of 100 x 100 at the centre of a 1024 x 768 design.
class LMButtonTest : public lmtest::FrameworkFixture {
protected:
    void SetUp() override {
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        // Ownership moves to the audio engine on the next line; this borrowed pointer is valid
        // until TearDown() replaces the instance.
        audio = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        // The recording engine is installed before the framework starts, so sound calls made
        // during start-up reach it as well.
        boot();
        for (const char* image : {"btn/normal.png", "btn/pressed.png", "btn/on.png", "btn/off.png"})
            tree.writeImage(std::string("resource-android/") + image, 100, 100);
        lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new PlainController()));
        driver->advance();
        view = lorimat::LMDirector::getInstance()->getView();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { engine::AudioEngine::setInstance(nullptr); }

    template <class T> T* add(T* button) {
        view->addChild(button);
        // Runs a frame so that the button has entered the scene and can take touches when the
        // caller gets it back.
        driver->advance();
        return button;
    }
    void down(const Point& at) { step(&engine::HeadlessDriver::touchDownAt, at); }
    void move(const Point& at) { step(&engine::HeadlessDriver::touchMoveAt, at); }
    void up(const Point& at) { step(&engine::HeadlessDriver::touchUpAt, at); }
    void cancel(const Point& at) { step(&engine::HeadlessDriver::touchCancelAt, at); }
    void tap(const Point& at) {
        down(at);
        up(at);
    }
    // Takes the phase as a pointer to a driver method, so the four helpers share one path and
    // differ just in the call they make.
    void step(void (engine::HeadlessDriver::*phase)(int, const Point&), const Point& at) {
        (driver.get()->*phase)(0, at);
        driver->advance();
    }

    engine::RecordingAudioEngine* audio = nullptr;
    lorimat::LMView* view = nullptr;
};

struct TouchCase {
    const char* what;
    const char* script; // D/M/U/C = down/move/up/cancel, then i (inside), j (elsewhere inside) or o (outside)
    int clicks;
    // One letter per event in script, so both strings describe the same number of steps.
    const char* looks; // look after each event: P pressed, R resting
};

// Sliding off ends the press for good: in "move out and back in" the look goes from P to R at the
// second event and stays R, and the release inside gives no click.
const TouchCase kTouchCases[] = {
    {"tap", "Di Ui", 1, "PR"},           {"move inside", "Di Mj Uj", 1, "PPR"},
    {"move out", "Di Mo Uo", 0, "PRR"},  {"move out and back in", "Di Mo Mi Ui", 0, "PRRR"},
    {"end outside", "Di Uo", 0, "PR"},   {"cancel", "Di Ci", 0, "PR"},
    {"begin outside", "Do Ui", 0, "RR"},
};

TEST_F(LMButtonTest, TouchSequencesAgainstClicksAndLooks) {
    for (bool twoImages : {false, true}) {
        for (const auto& c : kTouchCases) {
            SCOPED_TRACE(std::string(twoImages ? "two images, " : "one image, ") + c.what);
            // Passing the same image twice gives a button without a pressed picture, which shows
            // the press by a tint instead.
            auto* button = add(new CountingButton("btn/normal.png", twoImages ? "btn/pressed.png" : "btn/normal.png"));
            button->setClickSound("sounds/click.mp3");
            // An unusual starting colour makes a change visible: with two images it must survive
            // the whole sequence.
            button->setColor(engine::Color3B(10, 20, 30));
            // Forgets earlier calls, so that the sound count below covers this sequence alone.
            audio->clearCalls();
            std::string looks;
            const std::string script = c.script;
            // An event takes three characters: action, place and a space. For "Di Mo Uo" i is 0, 3
            // and 6; the last event has no space after it, which ends the loop.
            for (size_t i = 0; i < script.size(); i += 3) {
                Point at = script[i + 1] == 'i' ? kInside : script[i + 1] == 'j' ? kInsideToo : kOutside;
                switch (script[i]) {
                case 'D':
                    down(at);
                    break;
                case 'M':
                    move(at);
                    break;
                case 'U':
                    up(at);
                    break;
                case 'C':
                    cancel(at);
                    break;
                }
                // With two images the press is read from the picture, with one from the grey tint
                // of 125.
                bool pressedLook = twoImages ? button->getImage() == "btn/pressed.png"
                                             : button->getColor() == engine::Color3B(125, 125, 125);
                looks += pressedLook ? 'P' : 'R';
                if (twoImages) {
                    EXPECT_EQ(button->getColor(), engine::Color3B(10, 20, 30));
                }
            }
            EXPECT_EQ(looks, c.looks);
            EXPECT_EQ(button->clicks, c.clicks);
            // The sender handed to the selector is the button itself.
            if (c.clicks) {
                EXPECT_EQ(button->lastSender, button);
            }
            // The click sound plays on every claimed begin, action or not.
            EXPECT_EQ(audio->countCalls("playEffect"), c.looks[0] == 'P' ? 1u : 0u);
            // After a press the tint is reset to white, so the colour set before, (10, 20, 30), is
            // lost. A sequence that never pressed is left out of this check.
            if (!twoImages && c.looks[0] == 'P') {
                EXPECT_EQ(button->getColor(), engine::Color3B(255, 255, 255));
            }
            EXPECT_FALSE(button->isPressed());
            button->removeSelf();
            driver->advance();
        }
    }
}

TEST_F(LMButtonTest, SelectorForms) {
    struct Target : engine::Ref {
        void hit(engine::Ref* sender) { senders.push_back(sender); }
        std::vector<engine::Ref*> senders;
    } target;
    // Static because the lambda below is turned into a plain function pointer and so cannot
    // capture. It outlives the test, hence the clear().
    static std::vector<engine::Ref*> freeSenders;
    freeSenders.clear();

    auto* button = add(new LMButton("btn/normal.png", kInside, 0));
    tap(kInside); // no selector: nothing
    button->setSelector(&Target::hit, &target);
    tap(kInside);
    EXPECT_EQ(target.senders, std::vector<engine::Ref*>{button});
    // The unary + converts the lambda to a function pointer, which selects the form for free
    // functions.
    button->setSelector(engine::ObjectSelector(+[](engine::Ref* sender) { freeSenders.push_back(sender); }));
    tap(kInside);
    EXPECT_EQ(freeSenders, std::vector<engine::Ref*>{button});
    // A null method with a valid target must do nothing, so both lists keep the one entry they
    // had.
    button->setSelector(static_cast<void (Target::*)(engine::Ref*)>(nullptr), &target);
    tap(kInside);
    EXPECT_EQ(target.senders.size(), 1u);
    EXPECT_EQ(freeSenders.size(), 1u);
    // A selector of another class without a target is not called on the button.
    button->setSelector(&Target::hit, static_cast<Target*>(nullptr));
    tap(kInside);
    EXPECT_EQ(target.senders.size(), 1u);
}

TEST_F(LMButtonTest, DisableTimeRefusesTouchesWhichReachTheNodeBehind) {
    struct Case {
        float disableTime;
        // Zero and negative times leave the button enabled; just the 0.5 s case locks it after a
        // click.
        bool refusesNext;
    } cases[] = {{-1.0f, false}, {0.0f, false}, {0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disableTime);
        auto* behind = add(new CountingButton("btn/normal.png", "btn/normal.png"));
        auto* front = add(new CountingButton("btn/normal.png", "btn/normal.png"));
        // Priority -5 puts this button after the front one, which has 0, so it gets a touch only
        // when the front one refuses.
        behind->setTouchEnabled(true, -5);
        front->setDisableTime(c.disableTime);
        tap(kInside);
        tap(kInside);
        // With 0.5 s the first tap clicks the front button and the second passes through to the
        // one behind, 1 and 1. Without a lock the front button takes both, 2 and 0.
        EXPECT_EQ(front->clicks, c.refusesNext ? 1 : 2);
        EXPECT_EQ(behind->clicks, c.refusesNext ? 1 : 0);
        EXPECT_EQ(front->isDisabled(), c.refusesNext);
        if (c.refusesNext) {
            // Enabled again 0.5 s after the action: 30 frames, two of which the second tap took.
            driver->advance(27);
            EXPECT_TRUE(front->isDisabled());
            driver->advance(2);
            EXPECT_FALSE(front->isDisabled());
            tap(kInside);
            EXPECT_EQ(front->clicks, 2);
        }
        front->removeSelf();
        behind->removeSelf();
        driver->advance();
    }
}

TEST_F(LMButtonTest, EnteringAgainEnablesAtOnce) {
    auto* button = add(new CountingButton("btn/normal.png", "btn/normal.png"));
    // Ten seconds is far longer than the few frames run here, so the button can be enabled again
    // only by entering the scene anew.
    button->setDisableTime(10.0f);
    tap(kInside);
    ASSERT_TRUE(button->isDisabled());
    // Removal drops the parent's reference, so this one carries the button over until add() has
    // attached it again.
    button->retain();
    button->removeFromParent();
    add(button);
    button->release();
    EXPECT_FALSE(button->isDisabled());
    EXPECT_TRUE(button->getTouched());
    // The touch settings survive the round trip along with the enabled state.
    EXPECT_EQ(button->getTouchPriority(), 0);
    tap(kInside);
    EXPECT_EQ(button->clicks, 2);
}

// The selector replaces the scene and removes its own button; the button stays alive to the end of its touch.
class LeavingButton : public LMButton {
public:
    LeavingButton(bool* destroyed) : LMButton("btn/normal.png", kInside, 0), destroyed_(destroyed) {
        // The target is given explicitly here, unlike in CountingButton, which passes its selector
        // without one.
        setSelector(&LeavingButton::leave, this);
        setDisableTime(0.5f);
    }
    ~LeavingButton() override { *destroyed_ = true; }
    void leave(engine::Ref*) {
        lorimat::LMDirector::getInstance()->replaceScene(lorimat::LMScene::create(new PlainController()));
        // Even after this call the body writes a member, and the button must finish its touch
        // handling and start its disable time, so it has to stay alive until then.
        removeSelf();
        left = true;
    }
    bool left = false;

private:
    bool* destroyed_;
};

TEST_F(LMButtonTest, SelectorThatReplacesTheSceneAndRemovesTheButton) {
    bool destroyed = false;
    auto* button = add(new LeavingButton(&destroyed));
    tap(kInside);
    // The extra frames let the new scene take over and the last references go. From here on the
    // test looks at the flag and not through the button pointer.
    driver->advance(3);
    EXPECT_TRUE(destroyed);
    EXPECT_NE(lorimat::LMDirector::getInstance()->getView(), view);
    (void)button;
}

TEST_F(LMButtonTest, SoundToggleShowsAndSwitchesTheMuteState) {
    struct Case {
        LMSound::SoundType type;
        bool mutedAtStart;
    } cases[] = {{LMSound::BGM, false}, {LMSound::BGM, true}, {LMSound::EFFECT, false}, {LMSound::EFFECT, true}};
    LMSound* sound = LMSound::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type == LMSound::BGM ? "music" : "effects") + (c.mutedAtStart ? " muted" : ""));
        // The sound object is shared by all cases, so each begins from a reset. The muted music
        // case, for one, ends muted, while the next expects music to be on.
        sound->init();
        if (c.mutedAtStart) c.type == LMSound::BGM ? sound->muteBgm() : sound->muteEffect();
        auto* toggle = add(new LMSoundControll(c.type, "btn/on.png", "btn/off.png", kInside, 0));
        int selected = 0;
        // Counts calls to a selector that the toggle accepts but must not run.
        toggle->setSelector(engine::ObjectSelector(
            std::function<void(engine::Ref*)>([&selected](engine::Ref*) { ++selected; }), "count"));
        EXPECT_EQ(toggle->getImage(), c.mutedAtStart ? "btn/off.png" : "btn/on.png");
        // The static form is given the two images in the opposite order to the constructor and
        // must pick the same one.
        EXPECT_EQ(LMSoundControll::getImage("btn/off.png", "btn/on.png", c.type), toggle->getImage());

        tap(kInside);
        EXPECT_EQ(sound->isMute(c.type), !c.mutedAtStart);
        EXPECT_EQ(toggle->getImage(), c.mutedAtStart ? "btn/on.png" : "btn/off.png");
        // Checks that the mute reached the engine: starting muted, one tap brings the volume to 1,
        // and starting unmuted, it brings it to 0.
        float engineVolume = c.type == LMSound::BGM ? audio->getBackgroundMusicVolume() : audio->getEffectsVolume();
        EXPECT_FLOAT_EQ(engineVolume, c.mutedAtStart ? 1.0f : 0.0f);
        // The other kind is untouched; the pressed look is the tint, and the selector is never called.
        EXPECT_FALSE(sound->isMute(c.type == LMSound::BGM ? LMSound::EFFECT : LMSound::BGM));
        EXPECT_EQ(toggle->getColor(), engine::Color3B(255, 255, 255));
        // A second tap returns to the starting state, so the toggle works in both directions in
        // each case.
        tap(kInside);
        EXPECT_EQ(sound->isMute(c.type), c.mutedAtStart);
        EXPECT_EQ(selected, 0);
        toggle->removeSelf();
        driver->advance();
    }
    // The last case ends muted; this reset keeps that from reaching later tests through the shared
    // object.
    sound->init();
}

} // namespace
