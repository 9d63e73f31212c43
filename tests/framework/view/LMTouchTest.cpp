/*
 * Checks who receives a touch, in what order, and what becomes of a held touch when its node goes
 * away. Test nodes, mediators and a delegate write a line per callback through note(), which
 * forwards to the fixture's events, and the tests compare the whole list. A touch is offered to
 * nodes by priority, then to the view's delegate, then to mediators, until one claims it; the
 * claimer gets the rest. start() must run first in a test, since it boots the framework, connects
 * the sink and finds the view.
 */
#include "framework/view/LMTouch.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMMediator.h"
#include "framework/core/LMScene.h"
#include "framework/view/LMLayer.h"

#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Point;
using lorimat::LMDirector;
using lorimat::LMScene;
using lorimat::LMView;
using Events = std::vector<std::string>;

// Points at the fixture's events between start() and TearDown(). It is cleared before the fixture
// is destroyed, so callbacks fired while the scene is torn down are dropped instead of written to
// a dying vector.
std::vector<std::string>* sink = nullptr;
void note(const std::string& line) {
    if (sink) sink->push_back(line);
}

// A 100 x 100 touch node that records its touches and claims when told to.
class TouchSprite : public engine::Node, public lorimat::LMTouch {
public:
    // Node is listed first among the bases and so is already constructed when LMTouch receives
    // this.
    TouchSprite(std::string name, Point at, int priority, bool claims)
        : LMTouch(this), name_(std::move(name)), claims_(claims) {
        setContentSize({100, 100});
        setAnchorPoint({0.5f, 0.5f});
        setPosition(at);
        setTouchEnabled(true, priority);
        // The creating reference goes to the pool, so the sprite needs a parent before the pool is
        // drained.
        autorelease();
    }
    void onEnter() override {
        Node::onEnter();
        touchOnEnter();
    }
    // The reverse of onEnter(): the touch side is left first, while the node has not yet run its
    // own exit.
    void onExit() override {
        touchOnExit();
        Node::onExit();
    }
    void removeSelf() { removeFromParent(); }
    bool touchBegan(const Point&) override {
        note(name_ + ".began");
        // Members are still read after this removal, so it relies on the dispatcher keeping the
        // node alive during the call.
        if (leaveOnBegan) removeSelf();
        return claims_;
    }
    bool leaveOnBegan = false;
    void touchMoved(const Point&) override {
        note(name_ + ".moved");
        if (!leaveOnMove) return;
        removeSelf();
        // Still alive: the dispatcher holds the node through its handler.
        leaveOnMove = false;
        note(name_ + ".left");
    }
    bool leaveOnMove = false;
    void touchEnded(const Point&) override { note(name_ + ".ended"); }
    void touchCancle(const Point& point) override {
        note(name_ + ".cancel");
        cancelledAt = point;
    }
    // Starts at a point no test touches, so a cancel that never came cannot pass for one.
    Point cancelledAt{-1, -1};

private:
    std::string name_;
    bool claims_;
};

class TouchMediator : public lorimat::LMMediator {
public:
    TouchMediator(std::string name, bool claims) : name_(std::move(name)), claims_(claims) {}
    bool touchBegan(const Point&) override {
        note(name_ + ".began");
        return claims_;
    }
    void touchEnded(const Point&) override { note(name_ + ".ended"); }
    // The variants with an id are the ones used under a multi-touch layer; the id is put in the
    // line so that the tests can tell the two apart.
    bool touchesBegan(const Point&, int id) override {
        note(name_ + ".began#" + std::to_string(id));
        return claims_;
    }
    void touchesEnded(const Point&, int id) override { note(name_ + ".ended#" + std::to_string(id)); }

private:
    std::string name_;
    bool claims_;
};

class Delegate : public lorimat::LMTouchDelegate {
public:
    bool claims = false;
    bool touchBegan(const Point&) override {
        note("delegate.began");
        return claims;
    }
    void touchEnded(const Point&) override { note("delegate.ended"); }
};

class Screen : public lorimat::LMController {
public:
    explicit Screen(bool multi) : multi_(multi) {}
    LMView* View() override {
        if (multi_) return lorimat::LMMultiLayer::create(true);
        return lorimat::LMLayer::create(true);
    }
    bool multi_;
};

class LMTouchTest : public lmtest::FrameworkFixture {
protected:
    void start(bool multi = false) {
        boot();
        sink = &events;
        LMDirector::getInstance()->runWithScene(LMScene::create(new Screen(multi)));
        view = LMDirector::getInstance()->getView();
        driver->advance();
        // Lines recorded while the scene was entering are dropped, so a test sees just what its
        // own touches cause.
        events.clear();
    }
    void TearDown() override { sink = nullptr; }
    TouchSprite* add(const std::string& name, Point at, int priority, bool claims) {
        // The view keeps the sprite alive; the returned pointer is good for as long as the sprite
        // is attached, unless the test retains it.
        auto* sprite = new TouchSprite(name, at, priority, claims);
        view->addChild(sprite);
        return sprite;
    }
    // Down and up are both queued before the one frame that follows.
    void tap(Point at, int id = 0) {
        driver->touchDownAt(id, at);
        driver->touchUpAt(id, at);
        driver->advance();
    }
    LMView* view = nullptr;
};

TEST_F(LMTouchTest, HigherPriorityFirstAndANewNodeBeforeEqualOnes) {
    start();
    add("low", {200, 200}, 1, true);
    add("old", {200, 200}, 5, false);
    add("new", {200, 200}, 5, false);
    driver->advance();
    tap({200, 200});
    // The two nodes of priority 5 come before "low", the later one first. Neither claims, so the
    // touch falls through to "low", which claims it and alone gets the end.
    EXPECT_EQ(events, (Events{"new.began", "old.began", "low.began", "low.ended"}));
}

TEST_F(LMTouchTest, InvisibleOffOrOutsideNodesAreSkipped) {
    start();
    // The three nodes ahead of "taker" would all claim if asked. Two stand under the touch but are
    // hidden or switched off, and "far" covers 550 to 650 on both axes, well away from 200.
    add("hidden", {200, 200}, 9, true)->setVisible(false);
    add("off", {200, 200}, 8, true)->setTouchEnabled(false, 8);
    add("far", {600, 600}, 7, true);
    add("taker", {200, 200}, 0, true);
    driver->advance();
    tap({200, 200});
    EXPECT_EQ(events, (Events{"taker.began", "taker.ended"}));
}

TEST_F(LMTouchTest, UnclaimedTouchReachesTheDelegateThenTheMediators) {
    start();
    add("sprite", {200, 200}, 0, false);
    Delegate delegate;
    view->setTouchDelegate(&delegate);
    auto* controller = LMDirector::getInstance()->getCurrentController();
    controller->addMediator("a", new TouchMediator("a", false));
    controller->addMediator("b", new TouchMediator("b", true));
    driver->advance();
    tap({200, 200});
    // Mediators are asked in the order they were added. The end goes to "b" alone, as the claimer;
    // in the second tap the delegate claims and the mediators hear nothing.
    EXPECT_EQ(events, (Events{"sprite.began", "delegate.began", "a.began", "b.began", "b.ended"}));
    events.clear();
    delegate.claims = true;
    tap({200, 200});
    EXPECT_EQ(events, (Events{"sprite.began", "delegate.began", "delegate.ended"}));
    // The delegate is a local of this test and the view outlives it, so it is detached before it
    // goes out of scope.
    view->setTouchDelegate(nullptr);
}

TEST_F(LMTouchTest, ADisabledTouchParentSendsTouchesToTheViewsOwnHandling) {
    start();
    add("sprite", {200, 200}, 0, true);
    LMDirector::getInstance()->getCurrentController()->addMediator("m", new TouchMediator("m", true));
    driver->advance();
    // Disabling the touch parent takes the sprites out of the search but leaves the mediators
    // reachable; disabling the layer's touches, further down, silences those too.
    view->getTouchParent()->setEnabled(false);
    tap({200, 200});
    EXPECT_EQ(events, (Events{"m.began", "m.ended"}));
    events.clear();
    view->setLayerTouchEnabled(false);
    tap({200, 200});
    EXPECT_TRUE(events.empty());
}

TEST_F(LMTouchTest, ANodeRemovedMidTouchGetsCancelOnly) {
    start();
    TouchSprite* sprite = add("s", {200, 200}, 0, true);
    driver->advance();
    driver->touchDownAt(0, {200, 200});
    driver->advance();
    // The extra reference keeps the sprite readable after removal; it is given back at the end.
    sprite->retain();
    sprite->removeSelf();
    // The touch goes on after the removal, but the sprite must hear neither the move nor the end.
    driver->touchMoveAt(0, {210, 210});
    driver->touchUpAt(0, {210, 210});
    driver->advance();
    EXPECT_EQ(events, (Events{"s.began", "s.cancel"}));
    // The cancel carries the touch's last point.
    EXPECT_EQ(sprite->cancelledAt, Point(200, 200));
    sprite->release();
}

TEST_F(LMTouchTest, LeavingTheSceneCancelsTheHeldTouchAtItsLastPoint) {
    start();
    TouchSprite* sprite = add("s", {200, 200}, 0, true);
    sprite->retain();
    driver->advance();
    driver->touchDownAt(0, {200, 200});
    driver->touchMoveAt(0, {230, 190});
    driver->advance();
    LMDirector::getInstance()->replaceScene(LMScene::create(new Screen(false)));
    driver->advance();
    Events touches;
    for (const std::string& e : events)
        if (e.rfind("s.", 0) == 0) touches.push_back(e);
    EXPECT_EQ(touches, (Events{"s.began", "s.moved", "s.cancel"}));
    // The cancel reports the last move, (230, 190), and not the point where the touch began.
    EXPECT_EQ(sprite->cancelledAt, Point(230, 190));
    sprite->release();
}

TEST_F(LMTouchTest, ANodeThatRemovesItselfWhenTouchedIsKeptAliveAndCancelled) {
    start();
    add("under", {200, 200}, 0, true);
    // "gone" has the higher priority, claims, and has left by the time it returns. The touch is
    // spent on it: "under" gets nothing from this one and is first reached by the next tap.
    add("gone", {200, 200}, 1, true)->leaveOnBegan = true;
    driver->advance();
    driver->touchDownAt(0, {200, 200});
    driver->touchMoveAt(0, {210, 210});
    driver->touchUpAt(0, {210, 210});
    driver->advance();
    EXPECT_EQ(events, (Events{"gone.began", "gone.cancel"}));
    events.clear();
    tap({200, 200});
    EXPECT_EQ(events, (Events{"under.began", "under.ended"}));
}

TEST_F(LMTouchTest, ANodeThatRemovesItselfOnAMoveLivesThroughItsHandler) {
    start();
    add("s", {200, 200}, 0, true)->leaveOnMove = true;
    driver->advance();
    driver->touchDownAt(0, {200, 200});
    driver->touchMoveAt(0, {210, 210});
    driver->touchUpAt(0, {210, 210});
    driver->advance();
    // The cancel comes before "s.left" because removal cancels the touch at once, inside the move
    // handler that is still running.
    EXPECT_EQ(events, (Events{"s.began", "s.moved", "s.cancel", "s.left"}));
}

TEST_F(LMTouchTest, SingleTouchLayerTakesOneTouchAtATime) {
    start();
    add("a", {200, 200}, 0, true);
    add("b", {600, 600}, 0, true);
    driver->advance();
    driver->touchDownAt(0, {200, 200});
    // The second finger lands on "b", which would claim it, yet it is ignored while finger 0 is
    // held.
    driver->touchDownAt(1, {600, 600});
    driver->touchUpAt(1, {600, 600});
    driver->touchUpAt(0, {200, 200});
    driver->advance();
    EXPECT_EQ(events, (Events{"a.began", "a.ended"}));
}

TEST_F(LMTouchTest, MultiLayerDispatchesEachId) {
    start(true);
    add("a", {200, 200}, 0, true);
    LMDirector::getInstance()->getCurrentController()->addMediator("m", new TouchMediator("m", true));
    driver->advance();
    driver->touchDownAt(0, {200, 200});
    // Finger 1 misses "a", which covers 150 to 250, so it goes to the mediator with its id while
    // "a" still holds finger 0.
    driver->touchDownAt(1, {600, 600});
    driver->touchUpAt(1, {600, 600});
    driver->touchUpAt(0, {200, 200});
    driver->advance();
    EXPECT_EQ(events, (Events{"a.began", "m.began#1", "m.ended#1", "a.ended"}));
}

TEST_F(LMTouchTest, TouchRectIsTheWorldBoundingBox) {
    start();
    TouchSprite* sprite = add("s", {200, 200}, 0, true);
    sprite->setScale(2);
    // Scaled by 2, the 100 x 100 node is 200 x 200 around its anchor at (200, 200), which puts the
    // origin at (100, 100).
    EXPECT_EQ(sprite->getTouchRect(), engine::Rect(100, 100, 200, 200));
    EXPECT_EQ(sprite->getTouchParent(), view->getTouchParent());
    EXPECT_TRUE(sprite->getTouched());
    view->setVisible(false);
    // Hiding the view, not the sprite itself, is enough to empty the rectangle.
    EXPECT_TRUE(sprite->getTouchRect().isEmpty());
}

} // namespace
