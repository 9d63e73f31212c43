/*
 * Runs transitions between two recording scenes and checks the order of enter, exit and cleanup,
 * what is drawn along the way and what happens to touches. The scenes write their events to a
 * shared log, which SetUp clears once A is running, so each test sees only its own switch.
 * Progress is counted in frames of 1/60 s: a 0.5 s transition takes 30 frames, and the next frame
 * hands over to the incoming scene.
 */
#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using engine_test::EventLog;
using engine_test::RecordingScene;

class TransitionSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = RecordingScene::create(&log, "A");
        b = RecordingScene::create(&log, "B");
        a->retain(); // both outlive the switches, so the tests can look at them
        b->retain();
        director->runWithScene(a);
        driver.advance();
        // Drops what A logged on its way in, so the expected lists start with the switch.
        log.clear();
    }
    // Gives back the two references taken in SetUp. The two have to be called in pairs, as the
    // loop in the first test also does.
    void TearDown() override {
        a->release();
        b->release();
    }
    EventLog log; // declared first: the driver's reset still reports to it
    HeadlessDriver driver{Size(1024, 768)};
    Director* director = Director::getInstance();
    RecordingScene* a = nullptr;
    RecordingScene* b = nullptr;
};

TEST_F(TransitionSceneTest, ReplaceReportsEnterExitThenEnterFinished) {
    struct Case {
        const char* name;
        // A plain function pointer, which works because the lambdas capture nothing. They name
        // their return type because each makes a different class.
        TransitionScene* (*make)(Scene*);
    } cases[] = {
        {"fade", [](Scene* s) -> TransitionScene* { return TransitionFade::create(0.5f, s); }},
        {"cross-fade", [](Scene* s) -> TransitionScene* { return TransitionCrossFade::create(0.5f, s); }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            // A fresh start: A running, B waiting.
            TearDown();
            director->reset();
            // The same view is handed back after the reset, before SetUp runs a scene and a frame
            // on it.
            director->setOpenGLView(GLView::getInstance());
            SetUp();
        }
        first = false;
        TransitionScene* transition = c.make(b);
        ASSERT_NE(transition, nullptr);
        // The outgoing scene is known as soon as the transition is made, before the director gets
        // it.
        EXPECT_EQ(transition->getOutScene(), a);
        director->replaceScene(transition);
        driver.advance(1);
        EXPECT_EQ(log.events, (std::vector<std::string>{"B.enter"})) << "the incoming scene enters at once";
        EXPECT_TRUE(a->isRunning());
        EXPECT_EQ(director->getRunningScene(), transition);

        driver.advance(29); // 30 frames of 1/60 s: the duration is over
        EXPECT_FLOAT_EQ(transition->getProgress(), 1);
        // The full duration has passed, yet B.enter is still the only event. A leaves one frame
        // later.
        EXPECT_EQ(log.events.size(), 1u);
        driver.advance(1);
        EXPECT_EQ(log.events, (std::vector<std::string>{"B.enter", "A.exit", "B.enterDone", "A.cleanup"}));
        EXPECT_EQ(director->getRunningScene(), b);
        EXPECT_TRUE(b->isRunning());
        EXPECT_FALSE(a->isRunning());
    }
}

TEST_F(TransitionSceneTest, DrawStateFollowsProgress) {
    auto* fade = TransitionFade::create(1, b, Color3B::WHITE);
    director->replaceScene(fade);
    // 15 of 60 frames are a quarter. The overlay reaches full strength at the half, so it stands
    // at about 255 / 2 here with the old scene beneath. At frame 45 it has faded back to the same
    // value, now over the new scene.
    driver.advance(15);
    EXPECT_NEAR(fade->getOverlayOpacity(), 128, 1);
    EXPECT_FALSE(fade->isInSceneShown());
    driver.advance(30);
    EXPECT_NEAR(fade->getOverlayOpacity(), 128, 1);
    EXPECT_TRUE(fade->isInSceneShown());
    EXPECT_EQ(fade->getColor(), Color3B::WHITE);

    // Frame 65 is past the 60 of the fade and its hand-over, so the next transition starts from B.
    driver.advance(20);
    auto* c = RecordingScene::create(&log, "C");
    auto* cross = TransitionCrossFade::create(1, c);
    director->replaceScene(cross);
    driver.advance(30);
    EXPECT_NEAR(cross->getOutSceneOpacity(), 128, 1);
}

TEST_F(TransitionSceneTest, IncomingSceneRunsItsActionsDuringTheTransition) {
    Node* view = Node::create();
    b->addChild(view);
    unsigned long firedAt = 0;
    view->runAction(
        Sequence::create(DelayTime::create(0.6f), CallFunc::create([&] { firedAt = director->getTotalFrames(); })));
    // 0.6 s are 36 frames. The transition ends after 30, so the delay runs on across the hand-over
    // without starting again.
    unsigned long start = director->getTotalFrames();
    director->replaceScene(TransitionCrossFade::create(0.5f, b));
    driver.advance(40);
    EXPECT_EQ(firedAt - start, 36u) << "the 0.6 s delay starts with the transition and overlaps it";
}

TEST_F(TransitionSceneTest, TouchesAreDroppedWhileItRuns) {
    class Counter : public Layer {
    public:
        void touchesBegan(const std::vector<Touch*>&) override { ++touches; }
        int touches = 0;
    };
    auto* layer = new Counter;
    // Called by hand because the layer is made with new and not through create.
    layer->init();
    layer->setTouchEnabled(true);
    b->addChild(layer);
    layer->release();
    director->replaceScene(TransitionFade::create(0.5f, b));
    driver.advance(2);
    driver.tap(10, 10);
    driver.advance(1);
    EXPECT_EQ(layer->touches, 0);
    // Takes the count past the 31 frames the transition needs. The earlier tap has to be lost, not
    // held back, or the final count would be 2.
    driver.advance(30);
    driver.tap(10, 10);
    driver.advance(1);
    EXPECT_EQ(layer->touches, 1);
}

TEST_F(TransitionSceneTest, TouchHeldIntoTheTransitionIsCancelledAndTheNextTapArrives) {
    class Claimer : public Layer {
    public:
        Claimer(EventLog* log, const char* name) : log_(log), name_(name) {
            init();
            setTouchMode(TouchMode::OneByOne);
            setTouchEnabled(true);
        }
        bool touchBegan(Touch*) override { return add("began"); }
        void touchMoved(Touch*) override { add("moved"); }
        void touchEnded(Touch*) override { add("ended"); }
        void touchCancelled(Touch*) override { add("cancelled"); }

    private:
        // Returns true so that touchBegan can log and claim in one step.
        bool add(const char* what) {
            log_->add(name_ + "." + what);
            return true;
        }
        EventLog* log_;
        std::string name_;
    };
    // Both scenes get a claiming layer, and the name in the log tells which one a touch reached.
    for (auto [scene, name] : {std::pair<Scene*, const char*>{a, "A"}, {b, "B"}}) {
        auto* layer = new Claimer(&log, name);
        scene->addChild(layer);
        layer->release();
    }
    driver.touchDown(0, 10, 10);
    driver.advance(1);
    director->replaceScene(TransitionFade::create(0.5f, b));
    driver.advance(5);
    // The finger lifts while the transition is running. A's layer has had its cancel by then, so
    // it must not get an ended too.
    driver.touchUp(0, 10, 10);
    driver.advance(1);
    EXPECT_EQ(director->getTouchDispatcher()->activeTouchCount(), 0u);
    driver.advance(30);
    driver.tap(10, 10);
    driver.advance(1);
    std::vector<std::string> touches;
    // Leaves only the touch events; ".enter" also catches the ".enterDone" entries.
    for (const auto& event : log.events)
        if (event.find(".enter") == std::string::npos && event.find(".exit") == std::string::npos &&
            event.find(".cleanup") == std::string::npos)
            touches.push_back(event);
    EXPECT_EQ(touches, (std::vector<std::string>{"A.began", "A.cancelled", "B.began", "B.ended"}));
}

TEST_F(TransitionSceneTest, PushedTransitionKeepsTheCoveredSceneIntact) {
    int ticks = 0;
    a->schedule(Callback<float>([&](float) { ++ticks; }, "t", a));
    director->pushScene(TransitionFade::create(0.5f, b));
    // 30 frames for the 0.5 s and one for the hand-over.
    driver.advance(31);
    EXPECT_EQ(log.events, (std::vector<std::string>{"B.enter", "A.exit", "B.enterDone"})) << "no cleanup of A";
    EXPECT_EQ(director->getSceneCount(), 2u);
    log.clear();
    int before = ticks;
    // B leaves for good and is cleaned up, while A enters again with the schedule it had when it
    // was covered.
    director->popScene();
    driver.advance(2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"B.exit", "B.cleanup", "A.enter", "A.enterDone"}));
    EXPECT_GT(ticks, before) << "A's schedules survived";
}

TEST_F(TransitionSceneTest, ReplacedMidwayExitsBothScenes) {
    director->replaceScene(TransitionFade::create(0.5f, b));
    // A third of the way through, both A and B are running. Replacing the transition has to make
    // both exit and clean up before C enters.
    driver.advance(10);
    auto* c = RecordingScene::create(&log, "C");
    director->replaceScene(c);
    driver.advance(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"B.enter", "A.exit", "B.exit", "A.cleanup", "B.cleanup", "C.enter",
                                                    "C.enterDone"}));
    EXPECT_FALSE(b->isRunning());
    // Touches are dropped during a transition, so one that is cut short has to turn them on again
    // for C.
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(TransitionSceneTest, RefusesTheRunningSceneAsIncoming) {
    LogCapture capture;
    // The running scene can't be both outgoing and incoming. The refusal is a null result and a
    // log line, so callers have to check what create returns.
    EXPECT_EQ(TransitionFade::create(0.5f, a), nullptr);
    EXPECT_EQ(TransitionCrossFade::create(0.5f, nullptr), nullptr);
    EXPECT_TRUE(capture.mentions("TRANSITION"));
}

} // namespace
