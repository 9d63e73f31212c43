/*
 * Steps the engine frame by frame with a headless driver and checks in which frame and in which
 * order scheduled callbacks run. Callbacks write frame numbers, ids or text into vectors and logs
 * owned by the test, which are compared with lists worked out by hand. The other main subject is
 * lifetime: targets that leave, pause or reschedule during a frame. Scheduling takes effect only
 * as frames pass, so the tests set up first, then advance, then compare.
 */
#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;
using engine_test::EventLog;
using engine_test::Lifetime;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // This frame makes the scene run before the test body starts, as targets outside a running
        // scene wait.
        driver.advance();
    }
    HeadlessDriver driver{Size(1024, 768)};
    Scene* scene = nullptr;
};

// Records the frame of every call.
class Ticker : public Node {
public:
    // The caller gets no reference of its own, so the ticker has to go into the scene to stay. The
    // cast is needed because autorelease gives back a base type.
    static Ticker* create() { return static_cast<Ticker*>((new Ticker)->autorelease()); }
    void tick(float dt) {
        // The number is absolute; tests that need a distance subtract the frame at which they
        // scheduled.
        frames.push_back(Director::getInstance()->getTotalFrames());
        times.push_back(dt);
    }
    void other(float) { ++others; }
    std::vector<unsigned long> frames;
    std::vector<float> times;
    int others = 0;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayAtSixtyFramesASecond) {
    // A frame is about 0.0167 s. An interval of 0.02 s is first reached after two frames (0.033
    // s), and the surplus 0.013 s isn't carried over, or the next call would come at frame 3
    // instead of 4. With a delay of 0.05 s the first call comes at frame 3, the second 1/30 s
    // later at frame 5, and the third would fall on frame 7, outside the six frames run.
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first, so 0 means one call and 1 means two.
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
        // Taken between frames, so the earliest possible call has the relative number 1.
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
    // Six frames at three frames a call make two calls. Each gets the 3/60 s gathered since the
    // last one, not the length of a single frame.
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
    // The two earlier frames plus these four make 0.1 s, hence one call. Had the second schedule
    // started from zero, four frames would give only 0.067 s and no call.
    driver.advance(4);
    EXPECT_EQ(ticker->frames.size(), 1u) << "one call, at six frames";
    EXPECT_EQ(Director::getInstance()->getScheduler()->scheduledCount(), 1u);
    ticker->schedule(selector(ticker, &Ticker::other), 0);
    EXPECT_EQ(Director::getInstance()->getScheduler()->scheduledCount(), 2u) << "another method is another key";
    ticker->unschedule(selector(ticker, &Ticker::tick));
    // Removing tick leaves other alone: the first stays at one call while the second gets six in
    // six frames.
    driver.advance(6);
    EXPECT_EQ(ticker->frames.size(), 1u);
    EXPECT_EQ(ticker->others, 6);
}

TEST_F(SchedulerTest, TargetsWaitUntilTheyRunAndPauseWhenTheyExit) {
    Ticker* ticker = Ticker::create();
    ticker->schedule(selector(ticker, &Ticker::tick));
    // 60 points in one second are one point a frame, so the x position counts the frames in which
    // the action ran.
    ticker->runAction(MoveBy::create(1, Point(60, 0)));
    driver.advance(5);
    EXPECT_TRUE(ticker->frames.empty());
    EXPECT_EQ(ticker->getPositionX(), 0);

    scene->addChild(ticker);
    driver.advance(3);
    EXPECT_EQ(ticker->frames.size(), 3u);
    EXPECT_FLOAT_EQ(ticker->getPositionX(), 3);

    // The test's own reference covers the time without a parent. It is given back only after the
    // scene holds the node again.
    ticker->retain();
    // Without cleanup the schedule is kept but paused, so the count stands at 3 for these frames
    // and goes on to 4 once the node is back.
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
        // The scene held the node after the test's release, so this drops the scene's reference.
        // The two member writes below rely on the node being kept alive until its callback has
        // returned.
        removeFromParent(true);
        aliveAfterRemoval = lifetime_->deaths == 0;
        calls += 1;
    }
    Lifetime* lifetime_;
    bool aliveAfterRemoval = false;
    int calls = 0;
};

TEST_F(SchedulerTest, TargetRemovedInItsOwnCallbackLivesUntilItReturns) {
    // Lives outside the node, so the death count can still be read after the node is gone.
    Lifetime lifetime;
    auto* node = new SelfRemover(&lifetime);
    scene->addChild(node);
    // Gives back the reference from new, leaving the node to the scene and the scheduler. Without
    // it the death count would stay at 0.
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
    // The timer is registered first and must run last, while the action is registered last and
    // must run first. So the order can't come from the order of registration. Among the updates
    // the lower number goes first, -1 before 5.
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
    // The start callback runs in the first frame and adds the tick timer there. Even with an
    // interval of 0 the new timer has to wait for the second frame.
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
    // The same function and target name the existing entry, so this changes its interval from 0 to
    // 1 and the count stays at 1.
    scheduler->schedule(selector(&freeTick), nullptr, 1, false);
    EXPECT_EQ(scheduler->scheduledCount(), 1u);
    int calls = 0;
    scheduler->schedule(Callback<float>([&](float) { ++calls; }, "key", nullptr), nullptr, 0, false);
    // Lambdas can't be compared, so the key text and the target stand for them. This one has a
    // different body, yet it matches the entry above, and the same trick removes it below.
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
    // One frame moves one point. The ten paused frames aren't made up for, or the position would
    // be 11.
    EXPECT_FLOAT_EQ(ticker->getPositionX(), 1);
}

// Records its per-frame updates and timed calls by id; counts its destruction.
class Probe : public Node {
public:
    // The probe doesn't own what the pointers lead to. The vectors and the lifetime have to
    // outlive it, as its destructor still writes to the counter.
    Probe(int id, std::vector<int>* updates, std::vector<int>* ticks, Lifetime* lifetime)
        : id(id), updates_(updates), ticks_(ticks), lifetime_(lifetime) {}
    ~Probe() override { ++lifetime_->deaths; }
    void update(float) override { updates_->push_back(id); }
    void tick(float) { ticks_->push_back(id); }
    const int id;

private:
    std::vector<int>* updates_;
    std::vector<int>* ticks_;
    Lifetime* lifetime_;
};

// Many targets leave at once (enough for the tables to be compacted); the others keep their order, pausing and
// resuming still work, and a target scheduled afterwards comes after them.
TEST_F(SchedulerTest, ManyTargetsLeaveDuringOrOutsideAFrame) {
    constexpr int kCount = 200;
    // Gives -1, 0, 1, -1, 0, 1 and so on for ids 0, 1, 2, 3, 4, 5. Neighbours differ, so the order
    // of updates can't be mistaken for the order of ids.
    auto priorityOf = [](int id) { return id % 3 - 1; };
    auto expectedUpdates = [&](const std::vector<int>& ids) {
        std::vector<int> sorted = ids;
        // Must be stable, because equal priorities run in the order they were scheduled. Ids 0 to
        // 5 become 0, 3, 1, 4, 2, 5.
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return priorityOf(a) < priorityOf(b); });
        return sorted;
    };
    for (bool duringFrame : {false, true}) {
        SCOPED_TRACE(duringFrame ? "during a frame" : "outside a frame");
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        // Counts are compared with this value, so entries already present don't disturb the sums.
        const size_t baseline = scheduler->scheduledCount();
        std::vector<int> updates, ticks;
        Lifetime lifetime;
        std::vector<Probe*> probes;
        for (int id = 0; id < kCount; ++id) {
            auto* probe = new Probe(id, &updates, &ticks, &lifetime);
            // Scheduled before the probe has a parent; it starts to run when the scene takes it.
            probe->scheduleUpdateWithPriority(priorityOf(id));
            probe->schedule(selector(probe, &Probe::tick));
            scene->addChild(probe);
            probe->release();
            // A plain pointer without a reference. After the removal below only entries whose id
            // divides by 4 may be used.
            probes.push_back(probe);
        }
        std::vector<int> all, kept;
        for (int id = 0; id < kCount; ++id) {
            all.push_back(id);
            // Keeps 50 of 200 and lets 150 go.
            if (id % 4 == 0) kept.push_back(id);
        }
        driver.advance();
        EXPECT_EQ(updates, expectedUpdates(all));
        // Timed callbacks know no priority and run in the order they were scheduled, which is the
        // order of ids.
        EXPECT_EQ(ticks, all);

        updates.clear();
        ticks.clear();
        // May run once a pass only: it reads the id through each pointer, and the removed probes
        // are deleted afterwards.
        auto removeMost = [&] {
            for (Probe* probe : probes)
                if (probe->id % 4 != 0) probe->removeFromParent(true);
        };
        Node* remover = Node::create();
        scene->addChild(remover);
        // Stays at -1 if the watching callback never runs, which then fails the check.
        int aliveInFrame = -1;
        if (duringFrame) {
            // Runs before every probe's update, then watches after them all.
            scheduler->scheduleUpdate(Callback<float>([&](float) { removeMost(); }, "remove", remover), remover, -5,
                                      false);
            // Priority 5 lies above the probes' highest, 1, as the remover's -5 lies below their
            // lowest, -1. So this looks after the removal and after the survivors' updates, but
            // within the same update.
            scheduler->scheduleUpdate(
                Callback<float>([&](float) { aliveInFrame = kCount - lifetime.deaths; }, "watch", scene), scene, 5,
                false);
            driver.advance();
            EXPECT_EQ(aliveInFrame, kCount) << "removed targets live until the end of the frame's update";
            // Both helper updates have to go here. Another frame would run the removal again over
            // deleted probes, and the entries would spoil the count below.
            remover->removeFromParent(true);
            scheduler->unscheduleUpdate(scene);
        } else {
            removeMost();
            EXPECT_EQ(lifetime.deaths, kCount - static_cast<int>(kept.size())) << "released at once";
            // Gives the survivors one frame, as the other branch does, so the same checks serve
            // both.
            driver.advance();
        }
        EXPECT_EQ(lifetime.deaths, kCount - static_cast<int>(kept.size()));
        EXPECT_EQ(updates, expectedUpdates(kept)) << "removed targets are not called again";
        EXPECT_EQ(ticks, kept);
        // Each survivor has two entries, its update and its timer, so 50 survivors add 100.
        EXPECT_EQ(scheduler->scheduledCount(), baseline + 2 * kept.size());

        // Pausing a survivor skips it; it runs in its place again once resumed.
        Probe* paused = probes[8];
        // Id 8 divides by 4, so this probe is among the survivors and its pointer is still good.
        paused->pauseSchedulerAndActions();
        updates.clear();
        ticks.clear();
        driver.advance();
        std::vector<int> withoutPaused;
        for (int id : kept)
            if (id != 8) withoutPaused.push_back(id);
        EXPECT_EQ(ticks, withoutPaused);
        paused->resumeSchedulerAndActions();

        // A new target comes after the survivors of its priority and times after all of them.
        auto* late = new Probe(kCount, &updates, &ticks, &lifetime);
        // 200 % 3 - 1 is 1, the last priority in use. The new probe therefore ends both lists, the
        // updates as well as the timers.
        late->scheduleUpdateWithPriority(priorityOf(kCount));
        late->schedule(selector(late, &Probe::tick));
        scene->addChild(late);
        late->release();
        std::vector<int> withLate = kept;
        withLate.push_back(kCount);
        updates.clear();
        ticks.clear();
        driver.advance();
        EXPECT_EQ(updates, expectedUpdates(withLate));
        EXPECT_EQ(ticks, withLate);

        // Goes through the survivors' ids and not through probes, which still holds pointers to
        // deleted ones.
        for (int id : kept)
            probes[static_cast<size_t>(id)]->removeFromParent(true);
        late->removeFromParent(true);
        // The 200 probes of this pass and the late one.
        EXPECT_EQ(lifetime.deaths, kCount + 1);
        EXPECT_EQ(scheduler->scheduledCount(), baseline);
        updates.clear();
        driver.advance();
        EXPECT_TRUE(updates.empty());
    }
}

// Updates removed and scheduled again on the same targets, inside and outside frames, keep one call a frame each
// and follow their latest priority.
TEST_F(SchedulerTest, UpdatesRemovedAndScheduledAgainKeepOneCallEach) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::vector<int> calls;
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        // A timed callback keeps each target scheduled while its update comes and goes.
        node->schedule(Callback<float>([](float) {}, "keep", node), 1);
        nodes.push_back(node);
    }
    // Priorities fall as the index rises: from 0 the nodes get 0 down to -39, from 100 they get
    // 100 down to 61. The lowest number runs first, so node 39 leads both times. The index is
    // captured by value, as each callback needs its own.
    auto scheduleAll = [&](int firstPriority) {
        for (int i = 0; i < 40; ++i)
            scheduler->scheduleUpdate(Callback<float>([&calls, i](float) { calls.push_back(i); }, "u", nodes[i]),
                                      nodes[i], firstPriority - i, false);
    };
    scheduleAll(0);
    // No frame has passed yet, so the first round of updates must never show up in calls.
    for (Node* node : nodes)
        scheduler->unscheduleUpdate(node);
    scheduleAll(100); // descending priorities: the last node first
    driver.advance();
    std::vector<int> descending;
    for (int i = 39; i >= 0; --i)
        descending.push_back(i);
    EXPECT_EQ(calls, descending);

    // Inside a frame: every target drops its update and schedules it again.
    scene->scheduleOnce(Callback<float>(
                            [&](float) {
                                // This is a timed callback, and those follow the updates of their
                                // frame. The old updates have already run when they are dropped
                                // here, and the new ones wait for the next frame, so neither frame
                                // has a gap or a double call.
                                for (Node* node : nodes)
                                    scheduler->unscheduleUpdate(node);
                                scheduleAll(0);
                            },
                            "again", scene),
                        0);
    calls.clear();
    driver.advance();
    EXPECT_EQ(calls, descending) << "the frame that rescheduled them ran the old ones once";
    calls.clear();
    driver.advance();
    EXPECT_EQ(calls, descending);
    // Drops the updates along with the timers that kept the targets scheduled, so the last frame
    // records nothing.
    for (Node* node : nodes)
        node->unscheduleAllSelectors();
    calls.clear();
    driver.advance();
    EXPECT_TRUE(calls.empty());
}

} // namespace
