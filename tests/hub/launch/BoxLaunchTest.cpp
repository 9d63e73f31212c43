/*
 * Follows the ways into and out of a game: BoxUtil::startGame() and runGame() through their
 * loading screens, and backToBox() to a hub chosen by the package's type in the database. The
 * scenes run on the headless driver, so a switch becomes visible only after frames have been
 * advanced. Time is counted from the loading screen's first frame, and the time windows are chosen
 * to fall clearly before or after each change.
 */
#include "hub/support/HubSceneFixture.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/LayerColor.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMLoadingController.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMLocalize.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "hub/db/BoxDBModel.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxConst.h"

using hubtest::HubSceneFixture;

namespace {

class BoxLaunchTest : public HubSceneFixture {
protected:
    // During a cross-fade the director's running scene is the transition itself; once it ends, the
    // target scene takes its place and the cast gives null.
    bool fading() const {
        return dynamic_cast<engine::TransitionCrossFade*>(engine::Director::getInstance()->getRunningScene()) !=
               nullptr;
    }
};

// The steps add up to 0.55, 0.65, 1.0 and 1.2 s. The switch is due at 0.6 and its fade ends at
// about 1.1, so 1.0 still sees the fade and 1.2 no longer does.
TEST_F(BoxLaunchTest, StartGameFadesToTheLoadingScreenThenToTheGame) {
    loadValues("app_about.xml");
    startHub();
    lorimat::LMController* hub = current();
    BoxUtil::startGame();
    driver->advance();
    auto* loading = dynamic_cast<lorimat::LMLoadingController*>(current());
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(fading());
    // The loading screen: white over the whole design, the loading picture at "center" above it.
    const std::vector<engine::Node*>& children = loading->getView()->getChildren();
    ASSERT_EQ(children.size(), 2u);
    auto* white = dynamic_cast<engine::LayerColor*>(children[0]);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(white->getContentSize(), engine::Size(1024, 768));
    auto* picture = dynamic_cast<lorimat::LMSprite*>(children[1]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getImage(), "loading.png");
    EXPECT_EQ(picture->getPosition(), engine::Point(512, 384));
    EXPECT_NE(hub, current());

    run(0.55f);
    EXPECT_EQ(current(), loading);
    EXPECT_FALSE(fading());
    // The game is preloaded 0.6 s after the loading screen started, under a 0.5 s cross-fade.
    run(0.1f);
    EXPECT_EQ(currentName(), "BoxLayer4Controller");
    EXPECT_TRUE(fading());
    run(0.35f);
    EXPECT_TRUE(fading());
    run(0.2f);
    EXPECT_FALSE(fading());
}

TEST_F(BoxLaunchTest, StartGameWithoutAControllerToMakeFadesToAPlainController) {
    loadValues("app_unregistered.xml");
    startHub();
    BoxUtil::startGame();
    // Long enough for the loading time of 0.6 s and the fade of 0.5 s. A class that cannot be made
    // ends in a plain LMController instead of staying on the loading screen.
    run(2.0f);
    EXPECT_EQ(currentName(), "LMController");
}

TEST_F(BoxLaunchTest, BothLoadingScreensStartTheAdvertisementCheckWhenItIsDue) {
    hubtest::MakerServer& server = useServer();
    loadValues("app_about.xml");
    // A stored time of 0 makes the check due. The first check stores the current time, so the
    // value has to be cleared again before startGame(), or the second loading screen would send
    // nothing.
    lorimat::LMSharePre::setInt("ad_lastUpdateTime", 0);
    BoxUtil::runGame();
    driver->advance();
    ASSERT_TRUE(waitForWorkers());
    // The requests run on workers, hence the wait before counting. Hits add up over the test: 1
    // after runGame(), 2 after startGame().
    EXPECT_EQ(server.hits("checkplumcart.php"), 1);
    lorimat::LMSharePre::setInt("ad_lastUpdateTime", 0);
    BoxUtil::startGame();
    driver->advance(2);
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(server.hits("checkplumcart.php"), 2);
}

// GAME2 leads to BoxLayer32Controller, while NEXT and a package without a row, which counts as
// KNOW, lead to BoxLayer3Controller.
TEST_F(BoxLaunchTest, TheReturnButtonLeadsToTheHubOfTheGamesType) {
    addApps(BoxConst::NEXT, 1, 7000);
    struct Case {
        const char* package;
        const char* hub;
    } cases[] = {{"com.vantel.maze", "BoxLayer32Controller"},    // GAME2
                 {"com.example.7000", "BoxLayer3Controller"},    // NEXT
                 {"com.example.missing", "BoxLayer3Controller"}, // no row
                 {"com.vantel.lorimat", "BoxLayer3Controller"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        lorimat::LMLocalize::PackageName = c.package;
        // Each case needs an engine without a scene, because startWith() runs its controller as
        // the first one.
        restartEngine();
        startWith(new lorimat::LMController);
        BoxUtil::backToBox(nullptr);
        driver->advance(2);
        EXPECT_EQ(currentName(), c.hub);
        // One plain switch: no transition.
        EXPECT_FALSE(fading());
    }
}

TEST_F(BoxLaunchTest, TheReturnOnTheLaunchPathCopiesTheDatabaseFirst) {
    const std::string copy = lorimat::LMFileUtil::getFullPathInData(BoxDBModel::DB_NAME);
    ASSERT_FALSE(lorimat::LMFileUtil::isExist(copy));
    lorimat::LMLocalize::PackageName = "com.vantel.paint"; // MUSIC2 in the shipped catalogue
    startWith(new lorimat::LMController);
    // The hub reached is the proof of the order: without the copied database the type would
    // default to KNOW and lead to BoxLayer3Controller.
    BoxUtil::backToBox(nullptr);
    driver->advance(2);
    EXPECT_TRUE(lorimat::LMFileUtil::isExist(copy));
    EXPECT_EQ(currentName(), "BoxLayer32Controller");
}

} // namespace
