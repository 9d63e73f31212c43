/*
 * Drives scene switches through the framework director and compares the order of lifecycle calls
 * with an expected list. Recording controllers and mediators write a line per call to the
 * fixture's event list, where lines such as "addAd 2" and "quitDialog" also arrive. A switch has
 * two halves: the new controller is prepared inside the call, while the old one's exit and the new
 * one's entry wait for the next frame, which the tests run with driver->advance().
 */
#include "framework/core/LMDirector.h"
#include "framework/core/LMController.h"
#include "framework/core/LMLoadingController.h"
#include "framework/core/LMMediator.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMTexture.h"
#include "framework/view/LMLayer.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace {

using lorimat::LMController;
using lorimat::LMDirector;
using lorimat::LMMediator;
using lorimat::LMScene;
using lorimat::LMView;
using Events = std::vector<std::string>;

// Null outside a test, so a callback that comes after TearDown writes nothing instead of reaching
// the list of a finished fixture.
std::vector<std::string>* sink = nullptr;
// SetUp does not reset this count, so a test that expects 1 also relies on earlier tests having
// let their controllers go.
int liveControllers = 0;
void note(const std::string& line) {
    if (sink) sink->push_back(line);
}

class RecMediator : public LMMediator {
public:
    explicit RecMediator(std::string name) : name_(std::move(name)) {}
    bool init() override {
        note(name_ + ".init");
        return true;
    }
    void onEnter() override {
        // The base call comes first on entry and last on exit, so both notes are written between
        // the two base calls.
        LMMediator::onEnter();
        note(name_ + ".enter");
    }
    void onExit() override {
        note(name_ + ".exit");
        LMMediator::onExit();
    }

private:
    std::string name_;
};

class RecController : public LMController {
public:
    explicit RecController(std::string name = "C") : name_(std::move(name)) { ++liveControllers; }
    ~RecController() override { --liveControllers; }
    void onPreLoad() override { note(name_ + ".preload"); }
    LMView* View() override {
        note(name_ + ".view");
        return lorimat::LMLayer::create(true);
    }
    void startup() override {
        note(name_ + ".startup");
        // The mediator takes its controller's name as a prefix, giving lines such as "A.m.init"
        // that the "A." filter below also picks up.
        addMediator("m", new RecMediator(name_ + ".m"));
    }
    void onEnter() override {
        // Noted before the base class runs, so whatever the base call adds to the list comes after
        // this line.
        note(name_ + ".onEnter");
        LMController::onEnter();
    }
    void onExit() override {
        note(name_ + ".onExit");
        LMController::onExit();
    }
    void onResUnload() override { note(name_ + ".onResUnload"); }
    // This value is the number in the expected "addAd 2" lines. The loading test looks for "addAd
    // 0" as well, which cannot come from this class.
    int getAdLayout() override { return 2; }

private:
    std::string name_;
};

class LMDirectorTest : public lmtest::FrameworkFixture {
protected:
    void SetUp() override {
        boot();
        sink = &events;
        // Cleared after boot, so a test starts from an empty list whatever booting wrote.
        events.clear();
    }
    void TearDown() override { sink = nullptr; }
    // The caller keeps no reference to the new controller, so the count of live controllers falls
    // when the scene goes.
    static LMScene* scene(const std::string& name) { return LMScene::create(new RecController(name)); }
    static LMDirector* director() { return LMDirector::getInstance(); }
};

TEST_F(LMDirectorTest, ReplaceRunsTheNewControllerFirstAndTheOldExitNextFrame) {
    director()->runWithScene(scene("A"));
    driver->advance();
    EXPECT_EQ(events, (Events{"A.preload", "A.view", "A.startup", "A.m.init", "A.onEnter", "addAd 2", "A.m.enter"}));
    events.clear();

    LMScene* b = scene("B");
    director()->replaceScene(b);
    // B is the current controller as soon as the call returns, although A has not had its exit
    // yet.
    EXPECT_EQ(director()->getCurrentController(), b->getController());
    EXPECT_EQ(events, (Events{"B.preload", "B.view", "B.startup", "B.m.init"}));
    events.clear();
    driver->advance();
    EXPECT_EQ(events,
              (Events{"A.onExit", "removeAd", "A.onResUnload", "A.m.exit", "B.onEnter", "addAd 2", "B.m.enter"}));
    // The old screen's controller went with its scene.
    driver->advance();
    EXPECT_EQ(liveControllers, 1);
}

TEST_F(LMDirectorTest, UnloadFlagAndPushPop) {
    struct Case {
        const char* what;
        bool doUnload;
        bool push;
        Events onLeave;
    } cases[] = {
        {"replace", true, false, {"A.onExit", "removeAd", "A.onResUnload", "A.m.exit"}},
        {"replace without unload", false, false, {"A.onExit", "removeAd", "A.m.exit"}},
        {"push", true, true, {"A.onExit", "removeAd", "A.m.exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LMScene* a = scene("A");
        // Keeps the scene and its controller readable after a replacement has dropped them;
        // released at the end of the case.
        a->retain();
        a->getController()->setDoUnload(c.doUnload);
        // Only the first case finds nothing running. Later ones replace the scene that the case
        // before left behind.
        if (engine::Director::getInstance()->getRunningScene())
            director()->replaceScene(a);
        else
            director()->runWithScene(a);
        // Lets the previous screen leave and A enter before the list is cleared, so that only A's
        // departure is recorded.
        driver->advance(2);
        events.clear();
        if (c.push)
            director()->pushScene(scene("B"));
        else
            director()->replaceScene(scene("B"));
        driver->advance();
        // Keeps A's own lines and the ad removal. B's preparation and entry lines are dropped, as
        // the replace test checks them.
        Events leave;
        for (const std::string& e : events)
            if (e.rfind("A.", 0) == 0 || e == "removeAd") leave.push_back(e);
        EXPECT_EQ(leave, c.onLeave);
        EXPECT_EQ(a->getController()->isOnStack(), c.push);
        if (c.push) {
            // A push leaves out A.onResUnload even though the unload flag is set, because A will
            // come back. The pop clears the stack mark at once, and the return brings only
            // A.onEnter and the ad: no second preload, view or startup, and no second mediator
            // entry.
            events.clear();
            director()->popScene();
            EXPECT_FALSE(a->getController()->isOnStack());
            EXPECT_EQ(director()->getCurrentController(), a->getController());
            driver->advance();
            EXPECT_EQ(events, (Events{"B.onExit", "removeAd", "B.onResUnload", "B.m.exit", "A.onEnter", "addAd 2"}));
        }
        events.clear();
        a->release();
    }
}

TEST_F(LMDirectorTest, PopWithNothingPushedDoesNothing) {
    director()->runWithScene(scene("A"));
    driver->advance();
    engine::LogCapture log;
    LMController* a = director()->getCurrentController();
    director()->popScene();
    driver->advance();
    EXPECT_EQ(director()->getCurrentController(), a);
    EXPECT_TRUE(log.mentions("popScene with nothing pushed"));
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(LMDirectorTest, RunWithASceneRunningAlreadyDoesNothing) {
    director()->runWithScene(scene("A"));
    driver->advance();
    LMController* a = director()->getCurrentController();
    events.clear();
    engine::LogCapture log;
    director()->runWithScene(scene("B"));
    // Two frames give a wrongly accepted scene time to show itself. The live count of 1 below
    // proves that the refused scene's controller was freed too.
    driver->advance(2);
    EXPECT_TRUE(log.mentions("runWithScene"));
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(director()->getCurrentController(), a);
    EXPECT_EQ(liveControllers, 1);
}

TEST_F(LMDirectorTest, CurrentControllerFallsBackToTheRunningScene) {
    EXPECT_EQ(director()->getCurrentController(), nullptr);
    // A plain engine scene, started without the framework director, has no controller to fall back
    // to, so both lookups still answer null.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    driver->advance();
    EXPECT_EQ(director()->getCurrentController(), nullptr);
    EXPECT_EQ(director()->getView(), nullptr);
}

TEST_F(LMDirectorTest, LoadingSceneWaitsThenCrossFades) {
    director()->runWithScene(scene("A"));
    driver->advance();
    events.clear();
    bool called = false;
    director()->replaceSceneWithLoading(
        scene("B"),
        engine::ObjectSelector(
            [&](engine::Ref* sender) { called = dynamic_cast<lorimat::LMLoadingController*>(sender) != nullptr; },
            "loading"));
    // The selector ran inside the call, before any frame, with the loading controller as its
    // sender.
    EXPECT_TRUE(called);
    // The 0.6 s delay runs from the loading view's start; B is prepared only after it.
    driver->advanceTime(0.55f);
    // At 0.55 s the delay is still running; the next step brings the total to 0.65 s, past 0.6 s,
    // and B is preloaded. Another 0.7 s then covers the cross-fade.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "B.preload") == events.end());
    driver->advanceTime(0.1f);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "B.preload") != events.end());
    driver->advanceTime(0.7f);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "addAd 0") != events.end());
    EXPECT_TRUE(std::find(events.begin(), events.end(), "B.onEnter") != events.end());
    // RecController has no class record of its own, so getClass() answers the one it inherits from
    // LMController.
    EXPECT_EQ(director()->getCurrentController()->getClass(), LMController::theClass);
}

TEST_F(LMDirectorTest, ByNameSwitchWithAnUnknownNameDoesNothing) {
    director()->runWithScene(scene("A"));
    driver->advance();
    LMController* a = director()->getCurrentController();
    engine::LogCapture log;
    director()->replaceScene(std::string("NoSuchController"));
    // LMView is a registered class but not a controller, so the name is found and still refused.
    director()->replaceScene(std::string("LMView"));
    driver->advance();
    EXPECT_EQ(director()->getCurrentController(), a);
    EXPECT_TRUE(log.mentions("no controller named \"NoSuchController\""));
    EXPECT_EQ(director()->getController("LMView"), nullptr);
    EXPECT_EQ(director()->getController("LMBaseObject"), nullptr);
}

TEST_F(LMDirectorTest, BackKeyOpensTheQuitDialogAndMenuDoesNothing) {
    director()->runWithScene(scene("A"));
    driver->advance();
    events.clear();
    driver->pressMenu();
    driver->advance();
    EXPECT_TRUE(events.empty());
    driver->pressBack();
    driver->advance();
    EXPECT_EQ(events, (Events{"quitDialog"}));
}

TEST_F(LMDirectorTest, ReplaceReleasesSceneExitTextures) {
    tree.writeImage("resource-android/a.png", 4, 4);
    lorimat::LMTexture::load("a.png", true);
    director()->runWithScene(scene("A"));
    driver->advance();
    director()->replaceScene(scene("B"));
    // No frame has run since the replacement, so the textures are released within the call itself.
    EXPECT_EQ(lorimat::LMTexture::getLoadCount("a.png"), 0);
}

class LMDirectorHD : public lmtest::FrameworkFixture {};

TEST_F(LMDirectorHD, ContentScaleOnlyAboveTheHDArea) {
    // With an HD area of 1280x800, a window of exactly that size keeps scale 1.0, and one pixel
    // more gives 2.0, also when the window is upright (800x1281). With the flag off even 2048x1536
    // stays at 1.0.
    struct Case {
        bool enable;
        float width, height;
        float scale;
    } cases[] = {{true, 1280, 800, 1.0f}, {true, 1281, 800, 2.0f}, {false, 2048, 1536, 1.0f}, {true, 800, 1281, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The old driver must be gone before the next is built; assigning alone would construct
        // the new one while the old still lives.
        driver.reset();
        driver = std::make_unique<engine::HeadlessDriver>(engine::Size(c.width, c.height));
        // The engine director outlives the case, so a 2.0 left by the case before would otherwise
        // pass for this one's result.
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
        LMDirector::getInstance()->destroy();
        boot(configWith(c.enable, 1280, 800));
        EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), c.scale);
        // The logical size is the same in each case; only the content scale follows the window.
        EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768));
    }
}

} // namespace
