/*
 * Follows the hub's two start screens from launch to the hub itself: the first prepares the
 * database and the app type, the second plays a start animation and gives way to the hub of that
 * type. The fixture marks the daily server checks as done, so a test that wants one stores 0 under
 * its time key and calls useServer() before it starts the screen. Workers do the requests, hence
 * waitForWorkers() comes before hits or stored values are read. Timed tests step the engine to
 * just before and just after a change of screen.
 */
#include "hub/support/HubSceneFixture.h"

#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMTexture.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "hub/db/BoxDBModel.h"
#include "hub/net/BoxConst.h"
#include "hub/screens/BoxLayer1Controller.h"
#include "hub/screens/BoxLayer2Controller.h"
#include "hub/screens/BoxLayer2Model.h"
#include "hub/screens/BoxStartAnimateModel.h"

using hubtest::HubSceneFixture;
using lorimat::LMSharePre;

namespace {

class BoxStartTest : public HubSceneFixture {
protected:
    // Looks the sprite up afresh on each call, so it follows a change of scene; null when the
    // current view has no child with the tag or that child is no LMSprite.
    lorimat::LMSprite* animation() { return dynamic_cast<lorimat::LMSprite*>(tagged(BoxLayer2Model::kAnimationTag)); }
};

TEST_F(BoxStartTest, TheStartScreenCopiesTheDatabaseReadsTheTypeAndHandsOverAfterTwoSeconds) {
    // Differs from the package name the fixture sets, and the type starts at 0, so the GAME2
    // expected below has to come from the start screen.
    lorimat::LMLocalize::PackageName = "com.vantel.maze";
    BoxLayer1Controller::appType = 0;
    startWith(new BoxLayer1Controller);
    EXPECT_TRUE(lorimat::LMFileUtil::isExist(lorimat::LMFileUtil::getFullPathInData(BoxDBModel::DB_NAME)));
    EXPECT_EQ(BoxLayer1Controller::appType, BoxConst::GAME2);
    EXPECT_NE(BoxDBModel::getAppListCached(BoxConst::GAME2), nullptr);
    // 1.9 s is still short of the two seconds; the 0.2 s below brings the total to 2.1 s and past
    // them.
    run(1.9f);
    EXPECT_EQ(currentName(), "BoxLayer1Controller");
    run(0.2f);
    EXPECT_EQ(currentName(), "BoxLayer2Controller");
}

TEST_F(BoxStartTest, TheStartScreenStartsTheAdvertisementCheckWhenItIsDue) {
    hubtest::MakerServer& server = useServer();
    // Overwrites the current time that quietChecks() stored, which makes this one check due while
    // the others stay quiet.
    LMSharePre::setInt("ad_lastUpdateTime", 0);
    startWith(new BoxLayer1Controller);
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(server.hits("checkad.php"), 2);
    EXPECT_EQ(server.hits("checkplumcart.php"), 1);
}

TEST_F(BoxStartTest, TheDefaultAnimationPlaysWithItsSoundsThenTheHubOfTheTypeFollows) {
    struct Case {
        int type;
        const char* hub;
    } cases[] = {{BoxConst::GAME2, "BoxLayer32Controller"}, {BoxConst::NEXT, "BoxLayer3Controller"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hub);
        // appType is static and outlives the test, so each case sets it and the last line puts it
        // back to 0.
        BoxLayer1Controller::appType = c.type;
        restartEngine();
        startWith(new BoxLayer2Controller);
        clearSounds();
        ASSERT_NE(animation(), nullptr);
        EXPECT_EQ(animation()->getImage(), "box/start/start.plist@start_1.png");
        EXPECT_EQ(animation()->numberOfRunningActions(), 1u);
        // The steps add up: 0.35 s has the first sound only, 2.55 s the second as well, 4.95 s is
        // still the animation screen and 5.05 s is the hub.
        run(0.35f);
        EXPECT_TRUE(played("box_music/raw/start_1.ogg"));
        EXPECT_FALSE(played("box_music/raw/start_2.ogg"));
        run(2.2f);
        EXPECT_TRUE(played("box_music/raw/start_2.ogg"));
        run(2.4f);
        EXPECT_EQ(currentName(), "BoxLayer2Controller");
        run(0.1f);
        EXPECT_EQ(currentName(), c.hub);
    }
    BoxLayer1Controller::appType = 0;
}

TEST_F(BoxStartTest, TheArchiveIsFetchedOnceADayAndPlaysFromTheNextStart) {
    hubtest::MakerServer& server = useServer();
    LMSharePre::setInt("start_animate_lastUpdateTime", 0);
    startWith(new BoxLayer2Controller);
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(server.hits("checkstartanimate.php"), 1);
    const std::string stored = LMSharePre::getString(BoxStartAnimateModel::archiveKey());
    // The preference holds the full path of the downloaded archive; the next start reads it from
    // there.
    EXPECT_EQ(stored, BoxConst::getSDCARD_IMG_PATH() + "animate/start_20121001.zip");
    EXPECT_TRUE(lorimat::LMFileUtil::isExist(stored));
    std::vector<std::string> requests = server.log();
    ASSERT_FALSE(requests.empty());
    // The log begins at the reset in useServer(), so its front is this start's check. app_key and
    // ad_lang carry the package name and language set by HubDataFixture.
    EXPECT_EQ(requests.front(), "/api/checkstartanimate.php?app_key=com.vantel.lorimat&ad_lang=en&size=1024_768");

    // The same day: no request; the stored archive plays.
    restartEngine();
    startWith(new BoxLayer2Controller);
    ASSERT_TRUE(waitForWorkers());
    // Hits add up since the reset and the engine restart does not clear them, so a count still at
    // 1 means that the second start sent nothing.
    EXPECT_EQ(server.hits("checkstartanimate.php"), 1);
    auto* layer2 = dynamic_cast<BoxLayer2Controller*>(current());
    ASSERT_NE(layer2, nullptr);
    EXPECT_EQ(layer2->getArchiveFrames(), (std::vector<std::string>{"frame_1.png", "frame_2.png"}));
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->getImage(), "frame_1.png");
    // Leaving gives the archive's frames up.
    lorimat::LMDirector::getInstance()->replaceScene(lorimat::LMScene::create(new lorimat::LMController));
    settle();
    EXPECT_FALSE(lorimat::LMTexture::isLoaded("frame_1.png"));
}

TEST_F(BoxStartTest, AnArchiveNameThatClimbsOutOfTheFolderIsIgnored) {
    hubtest::MakerServer& server = useServer();
    // Has to follow useServer(), whose reset clears faults set earlier.
    server.fault("checkstartanimate.php", "traversal");
    LMSharePre::setInt("start_animate_lastUpdateTime", 0);
    startWith(new BoxLayer2Controller);
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(server.hits("checkstartanimate.php"), 1);
    EXPECT_EQ(LMSharePre::getString(BoxStartAnimateModel::archiveKey()), "");
    // The check itself is the one request; fetching an archive would have made it two.
    EXPECT_EQ(server.totalHits(), 1) << "nothing was downloaded";
    EXPECT_EQ(animation()->getImage(), "box/start/start.plist@start_1.png");
}

TEST_F(BoxStartTest, ABrokenArchiveFallsBackToTheDefaultAnimation) {
    // The file exists and begins with "PK", yet holds no archive, so the fallback is reached by
    // failing to read it, not by its absence. The day's check is marked done, so no download
    // replaces the stored path.
    const std::string path = BoxConst::getSDCARD_IMG_PATH() + "animate/broken.zip";
    lorimat::LMFileUtil::mkdirOfFile(path);
    lorimat::LMFileUtil::writeContentToFile("PK not a zip", path, "w");
    LMSharePre::setString(BoxStartAnimateModel::archiveKey(), path);
    startWith(new BoxLayer2Controller);
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->getImage(), "box/start/start.plist@start_1.png");
}

} // namespace
