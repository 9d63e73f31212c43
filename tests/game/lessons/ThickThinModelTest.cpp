// The thick/thin lesson played through injected touches on the sample assets.
#include "game/lessons/ThickThin/ThickThinModel.h"
#include "engine/base/Array.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/ThickThin/QuiltSprite.h"
#include "game/lessons/ThickThin/ThickThinController.h"
#include "game/support/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

engine::Point value(const std::string& name) {
    return LMValue::getPoint("thickthin." + name);
}

// The model pointer is borrowed from the running lesson and holds only until the next start, so a
// test that starts the lesson again must fetch it again. Quilt tag 1 is the thick quilt and 2 the
// thin one.
class ThickThinModelTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        startWith(new ThickThinController);
        model = static_cast<ThickThinModel*>(current()->getMediator("ThickThinLayer"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the model
        // without a null check.
        ASSERT_NE(model, nullptr);
    }

    QuiltSprite* quilt(int tag) const { return model->quilt(tag); }
    engine::Node* node(int tag) const { return view()->getChildByTag(tag); }
    engine::Point home(int tag) const { return value("quiltPos" + std::to_string(tag)); }
    engine::Point pandaPoint() const { return node(ThickThinModel::kPandaTag)->getPosition(); }
    size_t plays(const std::string& path) const {
        std::vector<std::string> all = playedEffects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), path));
    }
    bool scheduled(void (ThickThinModel::*method)(float)) const {
        return model->isScheduled(engine::selector(model, method));
    }
    size_t flakes() const { return model->getSnowflakes()->count(); }
    engine::Node* flake(size_t i) const { return static_cast<engine::Node*>(model->getSnowflakes()->objectAtIndex(i)); }
    /// Runs until the snow has come once; at most 4 s.
    void waitForSnow() {
        // The first snow takes one or two calls of the timer, depending on a counter that outlives
        // the test, so the loop looks at each frame instead of running a fixed time. Stopping at
        // the first flakes also leaves them early in their fall.
        for (int frame = 0; frame < 250 && flakes() == 0; ++frame)
            driver->advance();
        ASSERT_GT(flakes(), 0u);
    }
    /// Whether the thick (1) or thin (2) quilt is on the panda: its cover shown, the quilt hidden at home, touch off.
    void expectOnPanda(int tag) {
        const int other = 3 - tag;
        EXPECT_TRUE(node(tag == 1 ? ThickThinModel::kThickCoverTag : ThickThinModel::kThinCoverTag)->isVisible());
        EXPECT_FALSE(node(other == 1 ? ThickThinModel::kThickCoverTag : ThickThinModel::kThinCoverTag)->isVisible());
        // The cover takes the quilt's place on the panda, so the quilt itself waits unseen and
        // untouchable at home, ready to come back when the other one is taken.
        EXPECT_FALSE(quilt(tag)->isVisible());
        EXPECT_FALSE(quilt(tag)->getTouched());
        EXPECT_EQ(quilt(tag)->getPosition(), home(tag));
        EXPECT_TRUE(quilt(other)->isVisible());
        EXPECT_TRUE(quilt(other)->getTouched());
        EXPECT_EQ(quilt(other)->getPosition(), home(other));
    }

    ThickThinModel* model = nullptr;
};

TEST_F(ThickThinModelTest, BuildsTheRoomWithTheColdPandaAndBothQuiltsPulsing) {
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(quilt(tag), nullptr);
        EXPECT_EQ(quilt(tag)->getZOrder(), 10);
        EXPECT_TRUE(quilt(tag)->getTouched());
        EXPECT_TRUE(quilt(tag)->isTap());
        EXPECT_EQ(quilt(tag)->numberOfRunningActions(), 1u);
    }
    EXPECT_FALSE(node(ThickThinModel::kThickCoverTag)->isVisible());
    EXPECT_FALSE(node(ThickThinModel::kThinCoverTag)->isVisible());
    EXPECT_FALSE(node(ThickThinModel::kOverlayTag)->isVisible());
    EXPECT_EQ(node(ThickThinModel::kOverlayTag)->getZOrder(), 1);
    EXPECT_EQ(node(ThickThinModel::kPandaTag)->numberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(node(ThickThinModel::kAssistant1Tag)->getScaleX(), LMValue::getFloat("thickthin.assis1Scale"));
    EXPECT_EQ(node(ThickThinModel::kAssistant1Tag)->getZOrder(), LMValue::getInt("thickthin.setNegativeOrder"));
    EXPECT_EQ(LMSharePre::getInt("ttCount"), 0);
    EXPECT_TRUE(LMSharePre::getBool("sceneSound8"));
    EXPECT_TRUE(played("ply.mp3"));
    EXPECT_TRUE(scheduled(&ThickThinModel::showSnow));
    EXPECT_TRUE(scheduled(&ThickThinModel::checkIt));
    EXPECT_TRUE(scheduled(&ThickThinModel::couldSound));
    // Of the two sound timers only the shiver's runs at first; the sleeper's starts with the thick
    // quilt.
    EXPECT_FALSE(scheduled(&ThickThinModel::huhuSound));
}

// The limit holds for each axis by itself: a move of 30, 30 is about 42 points long and still a
// tap, while 31, 0 is a drag. A tap puts the quilt on the panda although it ends at home; a drag
// does so only when it is let go over her.
TEST_F(ThickThinModelTest, AQuiltTouchIsATapUpToThirtyPointsAndADragPastThem) {
    struct Case {
        const char* name;
        engine::Point move;  // from the quilt's centre
        bool releaseOnPanda; // the last move goes to the panda
        bool cancel;
        bool covers;
    };
    const Case cases[] = {
        {"still", {0, 0}, false, false, true},
        {"30 both ways", {30, 30}, false, false, true},
        {"30 back", {-30, -30}, false, false, true},
        {"31 across, off the panda", {31, 0}, false, false, false},
        {"31 down, off the panda", {0, -31}, false, false, false},
        {"dragged onto the panda", {-40, 0}, true, false, true},
        {"dragged onto the panda, cancelled", {-40, 0}, true, true, true},
        {"dragged off the panda, cancelled", {0, 80}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver and a new lesson for each row keep an earlier row's raised or hidden quilt
        // out of this one. The model has to be fetched again, since the old pointer belongs to the
        // former lesson.
        restartEngine();
        startWith(new ThickThinController);
        model = static_cast<ThickThinModel*>(current()->getMediator("ThickThinLayer"));
        clearSounds();
        const engine::Point start = home(1);
        driver->touchDownAt(0, start);
        driver->advance();
        EXPECT_EQ(quilt(1)->getZOrder(), 99);
        EXPECT_EQ(plays("sounds/btn_click.mp3"), 2u); // its own, and the word's
        EXPECT_EQ(plays("ply1.mp3"), 1u);
        engine::Point last = start + c.move;
        driver->touchMoveAt(0, last);
        driver->advance();
        // The first move of 40 points has already made this a drag, so the quilt covers the panda
        // because of where it is let go and not by the tap rule.
        if (c.releaseOnPanda) {
            last = pandaPoint();
            driver->touchMoveAt(0, last);
            driver->advance();
        }
        if (c.cancel)
            driver->touchCancelAt(0, last);
        else
            driver->touchUpAt(0, last);
        driver->advance();

        if (c.covers) {
            expectOnPanda(1);
            EXPECT_EQ(plays("sounds/ply_gai.mp3"), 1u);
        } else {
            EXPECT_TRUE(quilt(1)->isVisible());
            EXPECT_TRUE(quilt(1)->getTouched());
            EXPECT_EQ(quilt(1)->getPosition(), start);
            // Going home does not bring back the resting order of 10; the quilt keeps the 99 it
            // got on touch.
            EXPECT_EQ(quilt(1)->getZOrder(), 99);
            EXPECT_FALSE(node(ThickThinModel::kThickCoverTag)->isVisible());
            EXPECT_EQ(plays("sounds/ply_gai.mp3"), 0u);
        }
    }
}

TEST_F(ThickThinModelTest, ThickThenThinSwitchesTheSleepAndShiverSchedules) {
    driver->tapAt(home(1));
    driver->advance();
    expectOnPanda(1);
    EXPECT_FALSE(scheduled(&ThickThinModel::couldSound));
    EXPECT_TRUE(scheduled(&ThickThinModel::huhuSound));
    clearSounds();
    // Two periods of 3 s and a little more, so that the second call falls inside the run even when
    // the frame times do not add up exactly.
    run(6.05f);
    EXPECT_EQ(plays("sounds/ply_sleep.mp3"), 2u);
    EXPECT_EQ(plays("sounds/ply_dou.mp3"), 0u);

    drag({home(2), home(2) + engine::Point(-60, 0), pandaPoint()});
    expectOnPanda(2);
    EXPECT_TRUE(scheduled(&ThickThinModel::couldSound));
    EXPECT_FALSE(scheduled(&ThickThinModel::huhuSound));
    // The thin quilt flutters on the shivering panda; the shiver now comes every 3 s.
    EXPECT_EQ(node(ThickThinModel::kThinCoverTag)->numberOfRunningActions(), 1u);
    EXPECT_EQ(node(ThickThinModel::kThickCoverTag)->numberOfRunningActions(), 0u);
    clearSounds();
    run(6.05f);
    EXPECT_EQ(plays("sounds/ply_dou.mp3"), 2u);
    EXPECT_EQ(plays("sounds/ply_sleep.mp3"), 0u);

    // And back: the thin quilt returns home, its cover stops fluttering.
    driver->tapAt(home(1));
    driver->advance();
    expectOnPanda(1);
    EXPECT_EQ(node(ThickThinModel::kThinCoverTag)->numberOfRunningActions(), 0u);
}

// The lamp does not toggle: its picture comes from the count of all touches at the moment it is
// tapped. In LxL the lamp is tapped at counts 1 and 3, both odd, so it ends dark; in xL its first
// tap is touch 2, even, so the room stays light.
TEST_F(ThickThinModelTest, TheLampFollowsTheParityOfEveryCountedTouch) {
    struct Case {
        const char* touches; // L: on the lamp, x: beside it
        const char* image;
        bool dark;
    };
    const Case cases[] = {
        {"L", "thickThinScene/light1.png", true},     {"LL", "thickThinScene/light2.png", false},
        {"xL", "thickThinScene/light2.png", false},   {"LxL", "thickThinScene/light1.png", true},
        {"xxxL", "thickThinScene/light2.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touches);
        restartEngine();
        startWith(new ThickThinController);
        model = static_cast<ThickThinModel*>(current()->getMediator("ThickThinLayer"));
        clearSounds();
        const std::string touches = c.touches;
        for (char t : touches) {
            // The point beside the lamp still adds to the count but plays no lamp sound, which is
            // why the sound is compared with the number of L alone.
            driver->tapAt(t == 'L' ? value("lightPos") : engine::Point(600, 150));
            driver->advance();
        }
        EXPECT_EQ(LMSharePre::getInt("ttCount"), static_cast<int>(touches.size()));
        EXPECT_EQ(static_cast<lorimat::LMSprite*>(node(ThickThinModel::kLampTag))->getImage(), c.image);
        EXPECT_EQ(node(ThickThinModel::kOverlayTag)->isVisible(), c.dark);
        EXPECT_EQ(plays("sounds/play_light.mp3"), static_cast<size_t>(std::count(touches.begin(), touches.end(), 'L')));
    }
}

TEST_F(ThickThinModelTest, ATapOnThePandaSpeaksTheWordOfTheQuiltSheWears) {
    clearSounds();
    driver->tapAt(pandaPoint());
    driver->advance();
    EXPECT_EQ(plays("ply1.mp3") + plays("ply2.mp3"), 0u);
    EXPECT_EQ(LMSharePre::getInt("ttCount"), 1);

    drag({home(2), pandaPoint()});
    // Touching a quilt already speaks its word, so the drag's sounds must go before the panda's
    // own are counted.
    clearSounds();
    driver->tapAt(pandaPoint());
    driver->advance();
    EXPECT_EQ(plays("ply2.mp3"), 1u);
    EXPECT_EQ(plays("ply1.mp3"), 0u);
}

TEST_F(ThickThinModelTest, SnowComesEverySecondCallOfItsTwoSecondTimer) {
    const int calls = ThickThinModel::getSnowCalls();
    // The counter lives for the process: after an odd number of calls the first snow comes after 2 s.
    const float first = calls % 2 == 1 ? 2.0f : 4.0f;
    // Snow falls on even calls. After 3 earlier calls the next is the 4th, so it snows at 2 s;
    // after 4 the 5th brings nothing and the 6th snows at 4 s. The checks look 0.1 s before and
    // after that moment.
    run(first - 0.1f);
    EXPECT_EQ(flakes(), 0u);
    run(0.2f);
    EXPECT_EQ(flakes(), static_cast<size_t>(LMValue::getInt("thickthin.snowCount")));
    for (size_t i = 0; i < flakes(); ++i) {
        SCOPED_TRACE(i);
        engine::Node* f = flake(i);
        EXPECT_EQ(f->getParent(), view());
        EXPECT_GE(f->getPositionY(), LMValue::getInt("thickthin.snowInitPosy1") - 40);
    }
    run(2.0f);
    // The whole run is 4.1 s when the first snow came at 2 s, enough for two calls, and 6.1 s
    // otherwise, enough for three.
    EXPECT_EQ(ThickThinModel::getSnowCalls(), calls + (first == 2.0f ? 2 : 3));
}

TEST_F(ThickThinModelTest, FlakesThatMeltOrLandLeaveTheListAndTheView) {
    waitForSnow();
    const size_t count = flakes();
    ASSERT_GE(count, 4u);
    // Three neighbours in the list melt in the same frame: none is skipped.
    std::vector<engine::Node*> melting = {flake(0), flake(1), flake(2)};
    // The view and the list let go of a melted flake, so the test holds its own reference to look
    // at it afterwards; every retain here needs its release.
    for (engine::Node* f : melting)
        f->retain();
    // The three catchers are the two assistants and the panda. A forward loop that removed flake 0
    // and went on to index 1 would miss the old flake 1, which had moved to index 0.
    flake(0)->setPosition(node(ThickThinModel::kAssistant1Tag)->getPosition());
    flake(1)->setPosition(node(ThickThinModel::kAssistant2Tag)->getPosition());
    flake(2)->setPosition(pandaPoint());
    engine::Node* falling = flake(3);
    falling->retain();
    // The fall would otherwise go on setting the position and override the one given on the next
    // line.
    falling->stopAllActions();
    falling->setPosition(900, 720); // clear of every catcher, and no longer falling
    driver->advance();
    EXPECT_EQ(flakes(), count - 3);
    for (engine::Node* f : melting) {
        EXPECT_EQ(f->getParent(), nullptr);
        EXPECT_FALSE(model->getSnowflakes()->containsObject(f));
        f->release();
    }
    EXPECT_TRUE(model->getSnowflakes()->containsObject(falling));

    // A flake whose fall ends leaves the list with the view.
    model->removeSprite(falling);
    EXPECT_EQ(falling->getParent(), nullptr);
    EXPECT_FALSE(model->getSnowflakes()->containsObject(falling));
    falling->release();
    run(12.0f); // every fall of the next rounds ends within 10 s
    for (size_t i = 0; i < flakes(); ++i)
        EXPECT_EQ(flake(i)->getParent(), view()) << i;
    // Rounds come 4 s apart and a fall lasts at most 10 s, so no more than three overlap, such as
    // those begun at 0, 4 and 8 s.
    EXPECT_LE(flakes(), 3u * LMValue::getInt("thickthin.snowCount"));
}

TEST_F(ThickThinModelTest, StopSceneEffectClearsTheSnowAndStopsIt) {
    waitForSnow();
    engine::Node* first = flake(0);
    first->retain();
    model->stopSceneEffect();
    EXPECT_EQ(flakes(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_FALSE(scheduled(&ThickThinModel::showSnow));
    EXPECT_FALSE(view()->getTouchParent()->isEnabled());
}

TEST_F(ThickThinModelTest, NextStopsTheSnowChecksAndLeadsToTheNewOldLesson) {
    model->nextScene();
    // Checked before the change of scene runs, which shows that nextScene itself stops the timers
    // and not the removal of the model.
    EXPECT_FALSE(scheduled(&ThickThinModel::checkIt));
    EXPECT_FALSE(scheduled(&ThickThinModel::showSnow));
    settle();
    EXPECT_EQ(currentName(), "NewOldController");
}

} // namespace
