/*
 * Feeds made-up touches through the headless driver and checks which delegates hear of them, in
 * which order and with which positions. The driver queues input and the dispatcher hands it out on
 * the next advance, so tests read the log only after that. Targeted delegates answer touch by
 * touch and may claim or swallow; standard ones get the touches as a group. Further tests remove
 * delegates in the middle of a touch and follow layers and timers that depend on touches.
 */
#include "engine/Engine.h"
#include "engine/support/EventLog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;
using engine_test::EventLog;
using engine_test::Lifetime;

// A node taking touches one by one, with scripted answers and hooks.
class Target : public Node, public TouchDelegate {
public:
    // The claims value is what touchBegan will answer. The lifetime may be null when a test
    // doesn't count deaths.
    Target(EventLog* log, std::string name, bool claims, Lifetime* lifetime)
        : log_(log), name_(std::move(name)), claims_(claims), lifetime_(lifetime) {}
    ~Target() override {
        if (lifetime_) ++lifetime_->deaths;
    }
    static Target* create(EventLog* log, const std::string& name, bool claims, Lifetime* lifetime = nullptr) {
        return static_cast<Target*>((new Target(log, name, claims, lifetime))->autorelease());
    }
    bool touchBegan(Touch* touch) override {
        log_->add(name_ + ".began");
        // The hook runs after the log entry and before the answer is read from a member. A hook
        // that removes the node therefore relies on the dispatcher to keep it alive until this
        // method returns.
        if (onBegan) onBegan();
        return claims_;
    }
    void touchMoved(Touch*) override {
        log_->add(name_ + ".moved");
        if (onMoved) onMoved();
    }
    void touchEnded(Touch* touch) override {
        log_->add(name_ + ".ended");
        if (onEnded) onEnded();
        // Kept after the hook has run, so a test reads the position once the frame is over.
        endedAt = touch->getLocation();
    }
    void touchCancelled(Touch*) override { log_->add(name_ + ".cancelled"); }
    void touchesBegan(const std::vector<Touch*>& touches) override {
        for (Touch* t : touches)
            log_->add(name_ + ".all.began." + std::to_string(t->getID()));
    }
    void touchesEnded(const std::vector<Touch*>& touches) override {
        for (Touch* t : touches)
            log_->add(name_ + ".all.ended." + std::to_string(t->getID()));
    }
    // Empty unless a test sets them, hence the check before each call.
    std::function<void()> onBegan, onMoved, onEnded;
    Point endedAt;

private:
    EventLog* log_;
    std::string name_;
    bool claims_;
    Lifetime* lifetime_;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->runWithScene(Scene::create());
        driver.advance();
    }
    TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    EventLog log; // declared first: the driver's reset still reports to it
    HeadlessDriver driver{Size(1024, 768)};
};

TEST_F(TouchDispatcherTest, PriorityClaimAndSwallow) {
    // A target that doesn't claim hears nothing more of that touch: in the last case first gets
    // began but no ended, and its swallow flag has no effect. With claim and swallow, even the
    // standard delegate is left out.
    struct Case {
        const char* name;
        bool lowClaims, lowSwallows;
        std::vector<std::string> expected;
    } cases[] = {
        {"claim and swallow stops the rest", true, true, {"first.began", "first.ended"}},
        {"claim without swallowing lets the others see it",
         true,
         false,
         {"first.began", "second.began", "all.all.began.0", "first.ended", "second.ended", "all.all.ended.0"}},
        {"no claim: the touch goes on",
         false,
         true,
         {"first.began", "second.began", "all.all.began.0", "second.ended", "all.all.ended.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Target* first = Target::create(&log, "first", c.lowClaims);
        Target* second = Target::create(&log, "second", true);
        Target* all = Target::create(&log, "all", false);
        dispatcher()->addStandardDelegate(all, -100); // standard ones always come after targeted ones
        dispatcher()->addTargetedDelegate(second, 0, false);
        // Added last but asked first, since -5 comes before 0. The position in the list follows
        // the priority, not the order of these calls.
        dispatcher()->addTargetedDelegate(first, -5, c.lowSwallows);
        // Puts both the press and the release in the queue, so the single advance below delivers
        // began and ended.
        driver.tap(100, 100);
        driver.advance();
        EXPECT_EQ(log.events, c.expected);
        // Empties the dispatcher, or this case's targets would also answer the next case's tap.
        dispatcher()->removeAllDelegates();
    }
}

TEST_F(TouchDispatcherTest, NewDelegateGoesBeforeEqualPriority) {
    // Neither target claims, so both are asked despite the swallow flag, and no ended follows.
    Target* old = Target::create(&log, "old", false);
    Target* young = Target::create(&log, "young", false);
    dispatcher()->addTargetedDelegate(old, 0, true);
    dispatcher()->addTargetedDelegate(young, 0, true);
    driver.tap(1, 1);
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"young.began", "old.began"}));
    log.clear();
    // Between equal priorities the newer one leads; -1 now puts the older one in front.
    dispatcher()->setPriority(-1, old);
    driver.tap(1, 1);
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"old.began", "young.began"}));
}

TEST_F(TouchDispatcherTest, TouchLocationsInBothSpaces) {
    // The window is twice the design size in both directions. Pixel (200, 100) becomes (100, 50)
    // counted from the top, and with y pointing up that is 768 - 50 = 718.
    GLView::getInstance()->setFrameSize(2048, 1536);
    GLView::getInstance()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    Target* target = Target::create(&log, "t", true);
    dispatcher()->addTargetedDelegate(target, 0, true);
    driver.touchDown(3, 200, 100); // window pixels, top-left
    driver.touchUp(3, 200, 100);
    driver.advance();
    EXPECT_EQ(target->endedAt, Point(100, 718));
    driver.touchDownAt(1, Point(12.5f, 700.25f)); // design points are kept exactly
    driver.touchUpAt(1, Point(12.5f, 700.25f));
    driver.advance();
    EXPECT_EQ(target->endedAt, Point(12.5f, 700.25f));
}

TEST_F(TouchDispatcherTest, MultiTouchIdsReachStandardDelegates) {
    Target* all = Target::create(&log, "m", false);
    dispatcher()->addStandardDelegate(all, 0);
    driver.touchDown(1, 10, 10);
    driver.touchDown(2, 20, 20);
    driver.touchUp(2, 20, 20);
    driver.touchUp(1, 10, 10);
    driver.touchUp(7, 0, 0); // unknown id: ignored
    driver.advance();
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"m.all.began.1", "m.all.began.2", "m.all.ended.2", "m.all.ended.1"}));
    // Both known touches have ended, and the release with the unknown id left no entry behind.
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, DelegateRemovedInsideItsCallbackIsSafe) {
    Lifetime lifetime;
    Target* first = Target::create(&log, "first", false, &lifetime);
    Target* second = Target::create(&log, "second", true);
    dispatcher()->addTargetedDelegate(first, 0, true);
    dispatcher()->addTargetedDelegate(second, 1, true);
    // The first removes itself and the second during began: the second must not be asked.
    first->onBegan = [&] {
        // The target is removed while its own touchBegan is still running and has yet to return
        // its answer. Its death is expected only after that.
        dispatcher()->removeDelegate(first);
        dispatcher()->removeDelegate(second);
    };
    driver.tap(5, 5);
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"first.began"}));
    EXPECT_EQ(lifetime.deaths, 1) << "released once no longer registered";
}

TEST_F(TouchDispatcherTest, ClaimingNodeStaysAliveUntilTheTouchEnds) {
    Lifetime lifetime;
    Scene* scene = Director::getInstance()->getRunningScene();
    Target* target = Target::create(&log, "t", true, &lifetime);
    scene->addChild(target);
    dispatcher()->addTargetedDelegate(target, 0, true);
    driver.touchDown(0, 5, 5);
    driver.advance();
    // Removed from the scene in the middle of the touch, and even from the dispatcher inside its own move.
    target->removeFromParent();
    // The claimed touch is still open at this moment, so the removal has to bring a cancel after
    // the move. Only then may the target be deleted.
    target->onMoved = [&] { dispatcher()->removeDelegate(target); };
    driver.touchMove(0, 6, 6);
    driver.advance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"t.began", "t.moved", "t.cancelled"}));
    EXPECT_EQ(lifetime.deaths, 1) << "gone once it got its cancel";
    // The finger lifts after its claimer is gone; the log has to stay at three entries.
    driver.touchUp(0, 6, 6);
    driver.advance();
    EXPECT_EQ(log.events.size(), 3u);
}

TEST_F(TouchDispatcherTest, RemovalOutsideDispatchCancelsClaimedTouches) {
    Target* target = Target::create(&log, "t", true);
    dispatcher()->addTargetedDelegate(target, 0, true);
    driver.touchDown(0, 5, 5);
    driver.advance();
    // No frame follows, so the cancel has to arrive within this call.
    dispatcher()->removeDelegate(target);
    EXPECT_EQ(log.events, (std::vector<std::string>{"t.began", "t.cancelled"}));
}

TEST_F(TouchDispatcherTest, LayerRegistersWhileRunning) {
    Scene* scene = Director::getInstance()->getRunningScene();
    Layer* layer = Layer::create();
    // Outside a running scene this only sets the wish. The layer registers when the scene takes it
    // and leaves the dispatcher when it exits or is switched off.
    layer->setTouchEnabled(true);
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    scene->addChild(layer);
    EXPECT_TRUE(dispatcher()->isRegistered(layer));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    // Leaving the scene has to undo both registrations, touch and keypad, though both are still
    // enabled on the layer.
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    EXPECT_FALSE(Director::getInstance()->getKeypadDispatcher()->isRegistered(layer));
}

} // namespace

namespace {

// A handle that pumps every 1/60 s while held, as a pump handle in a lesson does.
class Handle : public engine::Node, public engine::TouchDelegate {
public:
    bool touchBegan(engine::Touch*) override {
        // At 1/60 s the pump runs once a frame. It is scheduled under the same method that
        // touchEnded names to stop it.
        schedule(engine::selector(this, &Handle::pump), 1.0f / 60);
        return true;
    }
    void touchEnded(engine::Touch*) override { unschedule(engine::selector(this, &Handle::pump)); }
    void pump(float) { pumpFrames.push_back(engine::Director::getInstance()->getTotalFrames()); }
    std::vector<unsigned long> pumpFrames;
};

TEST_F(TouchDispatcherTest, ScheduleStartedByATouchRunsFromTheNextFrameOncePerFrame) {
    auto* handle = new Handle;
    Director::getInstance()->getRunningScene()->addChild(handle);
    handle->release();
    dispatcher()->addTargetedDelegate(handle, 0, true);
    driver.touchDown(0, 1, 1);
    driver.advance(1);
    // The frame in which the press was delivered. Its timers had already run, so the first pump
    // belongs to the next one.
    unsigned long pressed = Director::getInstance()->getTotalFrames();
    EXPECT_TRUE(handle->pumpFrames.empty()) << "touches come after the timers of their frame";
    driver.advance(10);
    driver.touchUp(0, 1, 1);
    // The release is delivered in the first of these frames, after its timers, which allows an
    // eleventh pump. The other four frames must add none.
    driver.advance(5);
    ASSERT_EQ(handle->pumpFrames.size(), 11u) << "ten frames held, plus the frame of the release";
    for (size_t i = 0; i < handle->pumpFrames.size(); ++i)
        EXPECT_EQ(handle->pumpFrames[i], pressed + 1 + i);
}

} // namespace
