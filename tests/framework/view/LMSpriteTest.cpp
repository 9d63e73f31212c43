/*
 * Exercises sprites and mediators inside a running scene, driving time by hand through the
 * headless driver. The sprite tests follow a sheet and a plain image through loading, use counts
 * and unloading, and recognise the shown frame by the sprite's content size. The mediator test
 * swaps and removes a timer-driven mediator and checks that its counter stands still. SetUp leaves
 * a view on screen, and the tests attach their nodes or mediators to that scene.
 */
#include "framework/view/LMSprite.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMMediator.h"
#include "framework/core/LMNotification.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMTexture.h"
#include "framework/view/LMLayer.h"

#include "engine/actions/CompositeActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/textures/SpriteFrameCache.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace {

using lorimat::LMDirector;
using lorimat::LMSprite;
using lorimat::LMTexture;

class Screen : public lorimat::LMController {
public:
    lorimat::LMView* View() override { return lorimat::LMLayer::create(true); }
};

class LMSpriteTest : public lmtest::FrameworkFixture {
protected:
    void SetUp() override {
        boot();
        // The three frames differ in width (10, 20 and 30) and the background is 40 x 30, so a
        // size comparison alone tells which picture is showing.
        tree.writeSheet("resource-android/s/a.plist", {{"a1.png", 10, 10}, {"a2.png", 20, 10}, {"a3.png", 30, 10}});
        tree.writeImage("resource-android/s/bg.png", 40, 30);
        LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new Screen));
        // The scene has to become current before getView() is asked for its view, hence the frame
        // in between.
        driver->advance();
        view = LMDirector::getInstance()->getView();
    }
    static bool sheetLoaded() {
        return engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("s/a.plist");
    }
    lorimat::LMView* view = nullptr;
};

TEST_F(LMSpriteTest, FramesAndImagesLoadOnDemandAndGoWithTheLastSprite) {
    auto* first = new LMSprite("s/a.plist@a1.png", {100, 100}, 7);
    view->addChild(first);
    EXPECT_EQ(first->getTag(), 7);
    EXPECT_EQ(first->getContentSize(), engine::Size(10, 10));
    EXPECT_EQ(LMTexture::getUseCount("s/a.plist"), 1);
    LMSprite* second = LMSprite::create("s/a.plist@a2.png", {5, 5});
    ASSERT_NE(second, nullptr);
    view->addChild(second);
    EXPECT_EQ(LMTexture::getUseCount("s/a.plist"), 2);

    // Changing the image moves the sprite's use from the sheet to the file: the sheet's count
    // drops from 2 to 1 while bg.png gains its first.
    EXPECT_TRUE(second->setImage("s/bg.png"));
    EXPECT_EQ(second->getContentSize(), engine::Size(40, 30));
    EXPECT_EQ(LMTexture::getUseCount("s/a.plist"), 1);
    EXPECT_EQ(LMTexture::getUseCount("s/bg.png"), 1);

    engine::LogCapture log;
    // A failed setImage() returns false and leaves the old image in place, whereas create() with a
    // missing file yields null.
    EXPECT_FALSE(second->setImage("s/a.plist@none.png"));
    EXPECT_EQ(second->getImage(), "s/bg.png");
    EXPECT_EQ(LMSprite::create("s/missing.png"), nullptr);

    first->removeSelf();
    second->removeSelf();
    // Sprites waiting in the autorelease pool still count as users, so the pool is drained before
    // the unloading is checked.
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_FALSE(sheetLoaded());
    EXPECT_FALSE(LMTexture::isLoaded("s/bg.png"));
}

TEST_F(LMSpriteTest, PlayFramesThenReturnToTheFrameBefore) {
    auto* sprite = new LMSprite("s/bg.png", {100, 100});
    view->addChild(sprite);
    // Two passes of three frames over 0.3 s each.
    sprite->playAnimate(0.3f, {"s/a.plist@a1.png", "s/a.plist@a2.png", "s/a.plist@a3.png"}, 2, false);
    // With 0.1 s per frame, 0.15 s falls in the second frame, a2, which is 20 wide. Another 0.5 s
    // makes 0.65 s, past the 0.6 s of both passes, and the final false brings bg.png back.
    driver->advanceTime(0.15f);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 10));
    driver->advanceTime(0.5f);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 30));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // The sheet loaded for the frames is not kept for them.
    EXPECT_FALSE(LMTexture::isLoaded("s/a.plist"));

    // With true as the last argument the sprite stays on the last frame, a3, instead of returning
    // to the image before.
    sprite->playAnimate(0.3f, {"s/a.plist@a1.png", "s/a.plist@a3.png"}, 1, true);
    driver->advanceTime(0.5f);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 10));

    // A count of 0 repeats without end: after 2 s, ten passes of 0.2 s, the action is still
    // running.
    sprite->playAnimate(0.2f, {"s/a.plist@a1.png", "s/a.plist@a2.png"}, 0, false);
    driver->advanceTime(2.0f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
}

TEST_F(LMSpriteTest, NamedAnimationReleasesItsReloadedSheets) {
    lorimat::LMAnimateData data;
    // Of the three frames listed, two are played: the animation ends on a3, 30 wide, and not on
    // the third entry, a1, which is 10 wide.
    data.num = 2;
    data.delay = 0.1f;
    data.frames = {"s/a.plist@a2.png", "s/a.plist@a3.png", "s/a.plist@a1.png"};
    lorimat::LMAnimate::getInstance()->addAnimate("walk", data);
    auto* sprite = new LMSprite("s/bg.png", {100, 100});
    view->addChild(sprite);
    sprite->playAnimate("walk", 1, true);
    EXPECT_FALSE(LMTexture::isLoaded("s/a.plist"));
    driver->advanceTime(0.5f);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 10));
    lorimat::LMAnimate::getInstance()->removeAnimate("walk");
}

class Ticker : public lorimat::LMMediator {
public:
    // The counter belongs to the test, so it can still be read once the mediator has been dropped.
    explicit Ticker(int* ticks) : ticks_(ticks) {}
    void onEnter() override {
        LMMediator::onEnter();
        schedule(engine::ScheduleSelector(this, &Ticker::tick));
    }
    void tick(float) { ++*ticks_; }
    std::vector<std::string> listNotifications() override { return {"ping"}; }
    void handleNotification(lorimat::LMNotification*) override { ++notes; }
    int notes = 0;

private:
    int* ticks_;
};

TEST_F(LMSpriteTest, ADroppedMediatorStopsItsTimers) {
    int ticks = 0, replacedTicks = 0;
    auto* controller = LMDirector::getInstance()->getCurrentController();
    auto* first = new Ticker(&replacedTicks);
    controller->addMediator("t", first);
    driver->advance(3);
    EXPECT_GT(replacedTicks, 0);
    const int before = replacedTicks;
    // Adding under a name already taken replaces the mediator there; the first ticker's count must
    // stay at the saved value while the second one's rises.
    controller->addMediator("t", new Ticker(&ticks));
    driver->advance(3);
    EXPECT_EQ(replacedTicks, before);
    EXPECT_GT(ticks, 0);

    auto* ticker = static_cast<Ticker*>(controller->getMediator("t"));
    // Of these two posts just "ping" is counted, since it is the name the ticker lists; "other" is
    // ignored even though it is addressed to "t".
    lorimat::LMObject::postNotification(lorimat::LMNotification::create("ping"), "");
    lorimat::LMObject::postNotification(lorimat::LMNotification::create("other"), "t");
    EXPECT_EQ(ticker->notes, 1);

    controller->removeMediator("t");
    const int stopped = ticks;
    driver->advance(3);
    EXPECT_EQ(ticks, stopped);
}

} // namespace
