#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using engine_test::EventLog;
using engine_test::Lifetime;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.advance();
    }
    HeadlessDriver driver{Size(1024, 768)};
    Scene* scene = nullptr;
};

// Records the frame of every call.
class Ticker : public Node {
public:
    static Ticker* create() { return static_cast<Ticker*>((new Ticker)->autorelease()); }
    void tick(float dt) {
        frames.push_back(Director::getInstance()->getTotalFrames());
        times.push_back(dt);
    }
    void other(float) { ++others; }
    std::vector<unsigned long> frames;
    std::vector<float> times;
    int others = 0;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayAtSixtyFramesASecond) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<unsigned long> frames; // frames after the one that scheduled it
    } cases[] = {
        {"every frame", 0, Scheduler::kRepeatForever, 0, {1, 2, 3, 4, 5, 6}},
        {"1/60 s runs every frame", 1.0f / 60, Scheduler::kRepeatForever, 0, {1, 2, 3, 4, 5, 6}},
        {"0.02 s runs every second frame", 0.02f, Scheduler::kRepeatForever, 0, {2, 4, 6}},
        {"0.05 s is three frames", 0.05f, Scheduler::kRepeatForever, 0, {3, 6}},
        {"repeat 1 means two calls", 0, 1, 0, {1, 2}},
        {"delay then interval", 1.0f / 30, 2, 0.05f, {3, 5}},
        {"once after a delay", 0, 0, 0.1f, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ticker* ticker = Ticker::create();
        scene->addChild(ticker);
        unsigned long start = Director::getInstance()->getTotalFrames();
        ticker->schedule(selector(ticker, &Ticker::tick), c.interval, c.repeat, c.delay);
        driver.advance(6);
        std::vector<unsigned long> relative;
        for (unsigned long frame : ticker->frames)
            relative.push_back(frame - start);
        EXPECT_EQ(relative, c.frames);
        ticker->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsLastCall) {
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->schedule(selector(ticker, &Ticker::tick), 0.05f);
    driver.advance(6);
    ASSERT_EQ(ticker->times.size(), 2u);
    EXPECT_NEAR(ticker->times[0], 0.05f, 1e-6);
    EXPECT_NEAR(ticker->times[1], 0.05f, 1e-6);
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval) {
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->schedule(selector(ticker, &Ticker::tick), 0.05f); // every 3 frames
    driver.advance(2);
    ticker->schedule(selector(ticker, &Ticker::tick), 0.1f); // time gathered so far is kept
    driver.advance(4);
    EXPECT_EQ(ticker->frames.size(), 1u) << "one call, at six frames";
    EXPECT_EQ(Director::getInstance()->getScheduler()->scheduledCount(), 1u);
    ticker->schedule(selector(ticker, &Ticker::other), 0);
    EXPECT_EQ(Director::getInstance()->getScheduler()->scheduledCount(), 2u) << "another method is another key";
    ticker->unschedule(selector(ticker, &Ticker::tick));
    driver.advance(6);
    EXPECT_EQ(ticker->frames.size(), 1u);
    EXPECT_EQ(ticker->others, 6);
}

TEST_F(SchedulerTest, TargetsWaitUntilTheyRunAndPauseWhenTheyExit) {
    Ticker* ticker = Ticker::create();
    ticker->schedule(selector(ticker, &Ticker::tick));
    ticker->runAction(MoveBy::create(1, Point(60, 0)));
    driver.advance(5);
    EXPECT_TRUE(ticker->frames.empty());
    EXPECT_EQ(ticker->getPositionX(), 0);

    scene->addChild(ticker);
    driver.advance(3);
    EXPECT_EQ(ticker->frames.size(), 3u);
    EXPECT_FLOAT_EQ(ticker->getPositionX(), 3);

    ticker->retain();
    ticker->removeFromParent(false);
    driver.advance(3);
    EXPECT_EQ(ticker->frames.size(), 3u);
    scene->addChild(ticker);
    ticker->release();
    driver.advance(1);
    EXPECT_EQ(ticker->frames.size(), 4u);

    ticker->removeFromParent(true); // cleanup stops both
    EXPECT_EQ(Director::getInstance()->getScheduler()->scheduledCount(), 0u);
    EXPECT_EQ(Director::getInstance()->getActionManager()->numberOfRunningActions(), 0u);
}

// Removes itself from the scene with cleanup inside its own callback, then touches its own members.
class SelfRemover : public Node {
public:
    explicit SelfRemover(Lifetime* lifetime) : lifetime_(lifetime) {}
    ~SelfRemover() override { ++lifetime_->deaths; }
    void tick(float) {
        removeFromParent(true);
        aliveAfterRemoval = lifetime_->deaths == 0;
        calls += 1;
    }
    Lifetime* lifetime_;
    bool aliveAfterRemoval = false;
    int calls = 0;
};

TEST_F(SchedulerTest, TargetRemovedInItsOwnCallbackLivesUntilItReturns) {
    Lifetime lifetime;
    auto* node = new SelfRemover(&lifetime);
    scene->addChild(node);
    node->release();
    node->schedule(selector(node, &SelfRemover::tick));
    bool alive = false;
    // Observe the result through a second callback that runs in the same frame.
    scene->schedule(Callback<float>([&](float) { alive = lifetime.deaths == 0; }, "watch", scene));
    driver.advance();
    EXPECT_EQ(lifetime.deaths, 1) << "gone at the end of the frame's update";
    EXPECT_TRUE(alive) << "still alive for later callbacks of the same frame";
}

TEST_F(SchedulerTest, UpdatesByPriorityBeforeTimersAndActionsFirst) {
    EventLog log;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    a->schedule(Callback<float>([&](float) { log.add("timer a"); }, "t", a));
    Director::getInstance()->getScheduler()->scheduleUpdate(
        Callback<float>([&](float) { log.add("update b (-1)"); }, "u", b), b, -1, false);
    Director::getInstance()->getScheduler()->scheduleUpdate(
        Callback<float>([&](float) { log.add("update a (5)"); }, "u", a), a, 5, false);
    a->runAction(CallFunc::create([&] { log.add("action"); }));
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"action", "update b (-1)", "update a (5)", "timer a"}));
}

TEST_F(SchedulerTest, ScheduledDuringUpdateFirstRunsNextFrame) {
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    scene->scheduleOnce(
        Callback<float>([&](float) { ticker->schedule(selector(ticker, &Ticker::tick)); }, "start", scene), 0);
    driver.advance(1);
    EXPECT_TRUE(ticker->frames.empty());
    driver.advance(1);
    EXPECT_EQ(ticker->frames.size(), 1u);
}

void freeTick(float) {}

TEST_F(SchedulerTest, FreeFunctionsAndLambdasHaveIdentity) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->schedule(selector(&freeTick), nullptr, 0, false);
    scheduler->schedule(selector(&freeTick), nullptr, 1, false);
    EXPECT_EQ(scheduler->scheduledCount(), 1u);
    int calls = 0;
    scheduler->schedule(Callback<float>([&](float) { ++calls; }, "key", nullptr), nullptr, 0, false);
    EXPECT_TRUE(scheduler->isScheduled(Callback<float>([](float) {}, "key", nullptr), nullptr));
    driver.advance(2);
    EXPECT_EQ(calls, 2);
    scheduler->unschedule(Callback<float>([](float) {}, "key", nullptr), nullptr);
    scheduler->unschedule(selector(&freeTick), nullptr);
    EXPECT_EQ(scheduler->scheduledCount(), 0u);
}

TEST_F(SchedulerTest, DirectorPauseStopsTimersAndActions) {
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->schedule(selector(ticker, &Ticker::tick));
    ticker->runAction(MoveBy::create(1, Point(60, 0)));
    Director::getInstance()->pause();
    driver.advance(10);
    EXPECT_TRUE(ticker->frames.empty());
    EXPECT_EQ(ticker->getPositionX(), 0);
    Director::getInstance()->resume();
    driver.advance(1);
    EXPECT_EQ(ticker->frames.size(), 1u);
    EXPECT_FLOAT_EQ(ticker->getPositionX(), 1);
}

} // namespace
