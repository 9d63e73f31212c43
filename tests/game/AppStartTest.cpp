/*
 * Launches the whole app through the driver and checks which screen comes first, how the launch
 * treats a saved menu layout, and how frames stop and start with the background. A static flag,
 * set before the launch, chooses between the start screen and the loading screen that leads to the
 * menu. The saved layout is likewise written to the store before the launch, and read back from
 * its file afterwards.
 */
#include "game/support/GameFixture.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMController.h"
#include "framework/resource/LMLocalize.h"
#include "game/app/AppDelegate.h"
#include "game/menu/WelcomModel.h"
#include "game/menu/WelcomeController.h"
#include "hub/launch/RunGameLoading.h"
#include "hub/screens/BoxLayer1Controller.h"

#include <string>

using gametest::GameFixture;

namespace {

class AppStartTest : public GameFixture {
protected:
    // What the previous run of the app may have left: a saved carousel in a shuffled order.
    void leaveASavedCarousel() {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey("savePos", true);
        for (int slot = 0; slot < 9; ++slot) {
            // Reverses the order: slot 0 gets tag 8 at x -500 and slot 8 gets tag 0 at x 1740. No
            // restored row could be mistaken for the default one.
            int tag = 8 - slot;
            store->setIntegerForKey("index_" + std::to_string(slot), tag);
            store->setFloatForKey("pointx_" + std::to_string(tag), -500.0f + 280 * slot);
            store->setFloatForKey("pointy_" + std::to_string(tag), 300.0f);
        }
        // Written out first, then dropped from memory, so the launch has to read the values from
        // the file.
        store->flush();
        engine::UserDefault::destroyInstance();
    }
    // The store as the next launch would read it from its file.
    bool savedPosFlag() {
        // Without this the answer could come from memory, and a flag cleared but never written
        // would go unnoticed.
        engine::UserDefault::destroyInstance();
        return engine::UserDefault::getInstance()->getBoolForKey("savePos");
    }
};

TEST_F(AppStartTest, WithoutTheLaunchFlagTheStartScreenRuns) {
    leaveASavedCarousel();
    AppDelegate app;
    ASSERT_EQ(driver->launch(app), 0);
    driver->advance(2);
    EXPECT_NE(dynamic_cast<BoxLayer1Controller*>(current()), nullptr);
    EXPECT_FALSE(savedPosFlag());
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getProjection(), engine::Projection::TwoD);
    EXPECT_FALSE(director->isDisplayStats());
    // One sixtieth of a second.
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.016666666666666666);
    EXPECT_EQ(director->getWinSize(), engine::Size(1024, 768));
}

TEST_F(AppStartTest, WithTheLaunchFlagTheMenuComesBehindTheLoadingScreen) {
    leaveASavedCarousel();
    // Has to be set before the launch, which picks the first screen by it.
    lorimat::LMLocalize::LaunchFlag = true;
    AppDelegate app;
    ASSERT_EQ(driver->launch(app), 0);
    driver->advance();
    // The loading screen is the first scene itself, without a fade-in, and asks for the banner (0, 0).
    EXPECT_NE(dynamic_cast<RunGameLoading*>(current()), nullptr);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(current()->getAdLayout(), 0);
    EXPECT_EQ(current()->getAdSize(), 0);
    EXPECT_FALSE(savedPosFlag());

    run(0.5f);
    EXPECT_NE(dynamic_cast<RunGameLoading*>(current()), nullptr) << "the menu is preloaded only after 0.6 s";
    // 0.7 s in all, just past the 0.6 s mark, so the cross-fade is still the running scene while
    // the menu is already the current controller. settle then lets the fade end.
    run(0.2f);
    EXPECT_EQ(currentName(), "WelcomeController");
    EXPECT_NE(dynamic_cast<engine::TransitionCrossFade*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    settle();
    EXPECT_EQ(currentName(), "WelcomeController");

    // A new launch starts from the default row, whatever the last run saved.
    auto* menu = dynamic_cast<WelcomModel*>(current()->getMediator("welcomeLayer"));
    ASSERT_NE(menu, nullptr);
    // The first slot tells the two rows apart: the saved one would put tag 8 at x -500 here.
    auto* first = static_cast<engine::Node*>(menu->getCards()->objectAtIndex(0));
    EXPECT_EQ(first->getTag(), 0);
    EXPECT_EQ(first->getPosition(), engine::Point(170, 340));
}

TEST_F(AppStartTest, BackgroundStopsFramesAndForegroundStartsThem) {
    AppDelegate app;
    ASSERT_EQ(driver->launch(app), 0);
    driver->enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    // Read after entering the background, so a frame drawn on the way there is not counted.
    unsigned long frames = engine::Director::getInstance()->getTotalFrames();
    driver->advance(5);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames);
    driver->enterForeground();
    driver->advance(5);
    // Exactly five: the frames missed in the background are not made up for.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames + 5);
}

} // namespace
