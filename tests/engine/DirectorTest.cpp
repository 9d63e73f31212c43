/*
 * Drives the Director through a headless driver, one frame per advance, and reads the results from
 * an event log. Scene changes are requested first and take effect in a later frame, so the tests
 * advance before checking which scene runs. The log is cleared between steps so that each
 * comparison covers just the events of that step. Pausing, coordinate conversion and the
 * application life cycle are checked through the same fixture.
 */
#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace engine;
using engine_test::EventLog;
using engine_test::RecordingScene;

class DirectorTest : public ::testing::Test {
protected:
    EventLog log; // declared first: the driver's reset still reports to it
    HeadlessDriver driver{Size(1024, 768)};
    Director* director = Director::getInstance();
};

// Records the draw phase and what the pool holds at that time.
class RecordingRenderer : public FrameRenderer {
public:
    explicit RecordingRenderer(EventLog* log) : log_(log) {}
    void renderFrame(Director& director, Scene* scene) override {
        log_->add("draw");
        // Read during the draw, since by the time the frame is over the pool has been emptied and
        // the order could no longer be told.
        poolSizeAtDraw = AutoreleasePool::getInstance()->size();
        director.setDrawCallCount(3);
    }
    size_t poolSizeAtDraw = 0;

private:
    EventLog* log_;
};

class TouchLayer : public Layer {
public:
    explicit TouchLayer(EventLog* log) : log_(log) {}
    // The pool owns the returned layer, so a caller must add it to a parent or retain it before
    // the next drain.
    static TouchLayer* create(EventLog* log) {
        auto* layer = new TouchLayer(log);
        layer->init();
        return static_cast<TouchLayer*>(layer->autorelease());
    }
    void touchesBegan(const std::vector<Touch*>&) override {
        log_->add("touch");
        // Leaves something in the pool for the renderer to count, which proves that no drain
        // happens between events and drawing.
        Node::create(); // an autoreleased object made during the event phase
    }
    void keyBackClicked() override { log_->add("back"); }
    void keyMenuClicked() override { log_->add("menu"); }

private:
    EventLog* log_;
};

// Scene switch, timers, input and drawing are all prepared before a single advance, so the log
// shows their order inside one frame. The action is logged ahead of the timer although it was set
// up after it: the order comes from the frame, not from registration.
TEST_F(DirectorTest, FrameOrderIsSwitchUpdateEventsDrawDrain) {
    RecordingRenderer renderer(&log);
    director->setRenderer(&renderer);
    auto* scene = RecordingScene::create(&log, "scene");
    TouchLayer* layer = TouchLayer::create(&log);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    scene->schedule(Callback<float>([&](float) { log.add("timer"); }, "t", scene));
    layer->runAction(CallFunc::create([&] { log.add("action"); }));
    director->runWithScene(scene);
    // Input is queued here and delivered during the frame, after the scene has entered; otherwise
    // "touch" would come before "scene.enter" in the log.
    driver.tap(10, 10);
    driver.pressBack();
    driver.pressMenu();
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"scene.enter", "scene.enterDone", "action", "timer", "touch",
                                                    "back", "menu", "draw"}));
    EXPECT_GT(renderer.poolSizeAtDraw, 0u) << "the drain comes after drawing";
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    EXPECT_EQ(director->getDrawCallCount(), 3u);
}

TEST_F(DirectorTest, SwitchesHappenAtTheNextFrame) {
    auto* a = RecordingScene::create(&log, "A");
    auto* b = RecordingScene::create(&log, "B");
    b->retain(); // kept past the first frame's drain
    director->runWithScene(a);
    // The request alone starts nothing; there is no running scene until a frame has begun.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    driver.advance();
    EXPECT_EQ(director->getRunningScene(), a);
    log.clear();

    // Asked for inside a timer of frame N: A still runs to the end of frame N.
    a->scheduleOnce(Callback<float>([&](float) { director->replaceScene(b); }, "go", a), 0);
    driver.advance();
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_TRUE(log.events.empty());
    // The switch opens this frame. A is cleaned up because a replaced scene does not come back,
    // unlike one covered by a push.
    driver.advance();
    EXPECT_EQ(director->getRunningScene(), b);
    EXPECT_EQ(log.events, (std::vector<std::string>{"A.exit", "A.cleanup", "B.enter", "B.enterDone"}));
    b->release();
}

TEST_F(DirectorTest, PushAndPop) {
    auto* a = RecordingScene::create(&log, "A");
    auto* b = RecordingScene::create(&log, "B");
    // B is not handed to the director until after the first frame, whose drain would otherwise
    // destroy it. A needs no such hold, as it is passed on before that drain.
    b->retain();
    director->runWithScene(a);
    driver.advance();
    int ticks = 0;
    a->schedule(Callback<float>([&](float) { ++ticks; }, "t", a));
    log.clear();

    director->pushScene(b);
    driver.advance();
    // There is no "A.cleanup" here: the covered scene exits but keeps its timers, which is what
    // lets it resume after the pop.
    EXPECT_EQ(log.events, (std::vector<std::string>{"A.exit", "B.enter", "B.enterDone"}));
    EXPECT_EQ(director->getSceneCount(), 2u);
    // Sampled after the switch frame, so the check does not depend on whether A ticked in that
    // frame.
    int ticksWhilePushed = ticks;
    driver.advance(5);
    EXPECT_EQ(ticks, ticksWhilePushed) << "the covered scene is paused";

    log.clear();
    director->popScene();
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"B.exit", "B.cleanup", "A.enter", "A.enterDone"}));
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_GT(ticks, ticksWhilePushed) << "resumed with its schedules";
    b->release();

    // Pop of the last scene ends.
    log.clear();
    director->popScene();
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"A.exit", "A.cleanup"}));
    // With the stack empty the director has no running scene, and the last one gets both exit and
    // cleanup.
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

// Switches are settled at the start of a frame from the final state of the stack, so B is never
// entered and A sees neither exit nor enter.
TEST_F(DirectorTest, PushAndPopInOneFrameChangeNothing) {
    auto* a = RecordingScene::create(&log, "A");
    director->runWithScene(a);
    driver.advance();
    log.clear();
    director->pushScene(RecordingScene::create(&log, "B"));
    director->popScene();
    driver.advance();
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(director->getRunningScene(), a);
}

TEST_F(DirectorTest, RunWithSceneTwiceIsRefused) {
    LogCapture capture;
    director->runWithScene(Scene::create());
    // Refused even though no frame has run yet, so the first scene counts as soon as it is
    // requested. The second is not stacked either, and the count stays at 1.
    director->runWithScene(Scene::create());
    EXPECT_TRUE(capture.mentions("runWithScene refused"));
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    driver.advance();
    int ticks = 0;
    scene->schedule(Callback<float>([&](float) { ++ticks; }, "t", scene));
    director->stopAnimation();
    // Work handed over from another thread still runs in the background; frames do not.
    int handedOver = 0;
    // The join comes before the advance, so the work is surely queued by then. The function itself
    // runs on the engine side during advance, not on this thread.
    std::thread([&] { director->runOnEngineThread([&] { ++handedOver; }); }).join();
    driver.advance(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(handedOver, 1);
    director->startAnimation();
    driver.advance(1);
    EXPECT_EQ(ticks, 1);
    // Still 1: handed-over work runs once and is not repeated when frames resume.
    EXPECT_EQ(handedOver, 1);
}

// Each axis is scaled on its own and y is flipped, as window pixels count from the top and design
// points from the bottom. Pixel (400, 120) gives x = 400 * 1024 / 800 = 512 and y = 768 - 120 *
// 768 / 480 = 576.
TEST_F(DirectorTest, ExactFitMapsWindowPixelsToDesignPoints) {
    GLView* view = GLView::getInstance();
    view->setFrameSize(800, 480);
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));
    EXPECT_FLOAT_EQ(view->getScaleX(), 800.f / 1024);
    EXPECT_FLOAT_EQ(view->getScaleY(), 480.f / 768);
    struct Case {
        Point pixel, design;
    } cases[] = {{{0, 0}, {0, 768}}, {{800, 480}, {1024, 0}}, {{400, 120}, {512, 576}}};
    for (const Case& c : cases) {
        Point design = director->convertToGL(c.pixel);
        EXPECT_NEAR(design.x, c.design.x, 1e-3);
        EXPECT_NEAR(design.y, c.design.y, 1e-3);
        Point back = director->convertToUI(c.design);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
    director->setContentScaleFactor(2);
    // The size in points stays 1024 x 768; the factor 2 doubles it to 2048 x 1536 pixels.
    EXPECT_EQ(director->getWinSizeInPixels(), Size(2048, 1536));
    director->setProjection(Projection::TwoD);
    EXPECT_EQ(director->getProjection(), Projection::TwoD);
}

// A small application that queues a scene at launch and stops or restarts the frames as it leaves
// or regains the foreground. The log pointer is borrowed and must outlive it.
class App : public Application {
public:
    explicit App(EventLog* log) : log_(log) {}
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setOpenGLView(GLView::getInstance());
        director->setProjection(Projection::TwoD);
        director->setAnimationInterval(1.0 / 60);
        director->runWithScene(Scene::create());
        log_->add("launched");
        return true;
    }
    void applicationDidEnterBackground() override {
        Director::getInstance()->stopAnimation();
        log_->add("background");
    }
    void applicationWillEnterForeground() override {
        Director::getInstance()->startAnimation();
        log_->add("foreground");
    }

private:
    EventLog* log_;
};

TEST_F(DirectorTest, ApplicationLifeCycleThroughTheDriver) {
    App app(&log);
    // Constructing the object is enough to register it as the current application.
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(driver.launch(app), 0);
    driver.advance(2);
    driver.enterBackground();
    driver.advance(3);
    // Two frames ran before the background; the three advances made there add none, because the
    // handler stopped the animation.
    EXPECT_EQ(director->getTotalFrames(), 2u);
    driver.enterForeground();
    driver.advance(1);
    EXPECT_EQ(director->getTotalFrames(), 3u);
    EXPECT_EQ(log.events, (std::vector<std::string>{"launched", "background", "foreground"}));
}

} // namespace
