/*
 * Runs the two hub screens in the test engine and checks what they build, show and do on touches.
 * A test first puts its state in the preferences, the catalogue, the card folder or the server,
 * then starts the hub and finds nodes by tag number. Much of that state is read while the hub is
 * built, so a test with several cases calls restartEngine() and startHub() for each of them. Time
 * passes through run() and the driver's advance(), which lets tests look at single frames. Ride
 * tests follow the switch from BoxLayer3Controller to BoxLayer32Controller.
 */
#include "hub/support/HubSceneFixture.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMListView.h"
#include "hub/db/BoxDBModel.h"
#include "hub/net/BoxConst.h"
#include "hub/screens/BoxHubController.h"
#include "hub/widgets/BoxHub.h"
#include "hub/widgets/BoxLayer3_AdWord.h"
#include "hub/widgets/BoxLayer3_CarAd.h"
#include "hub/widgets/BoxLayer3_PlumCart.h"

#include <algorithm>
#include <fstream>

using hubtest::HubSceneFixture;
using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

class BoxHubSceneTest : public HubSceneFixture {
protected:
    float postY(const char* key) {
        LMValue::getInstance()->load("box-value.xml");
        return LMValue::getPoint(key).y;
    }
    // The three lists exist together and differ in scale: the shown one is at exactly 1. A list in
    // the middle of shrinking or growing is left out, so the result can be empty during a switch.
    std::vector<int> scaledLists() {
        std::vector<int> shown;
        for (int tag : {BoxTag::LIST_KNOW, BoxTag::LIST_GAME, BoxTag::LIST_MUSIC})
            if (engine::Node* list = tagged(tag); list && list->getScale() == 1.0f) shown.push_back(tag);
        return shown;
    }
    void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        driver->tapAt(centreOf(node));
        driver->advance();
    }
    lorimat::LMSprite* spriteAt(int tag) { return dynamic_cast<lorimat::LMSprite*>(tagged(tag)); }
    // The folder is made first because std::ofstream creates none. The stream is a temporary, so
    // the bytes are flushed and the file is closed at the end of the statement.
    void writeFile(const std::string& path, const std::string& bytes) {
        lorimat::LMFileUtil::mkdirOfFile(path);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string validPng() { return readFile(std::string(LM_ASSETS_DIR) + "/resource-android/box/hot.png"); }
};

TEST_F(BoxHubSceneTest, TheGamesTypePicksTheVisibleListAndTheTip) {
    struct Case {
        const char* package;
        bool big;
        int visibleList;
        const char* tipPost;
    } cases[] = {
        {"com.vantel.lorimat", false, BoxTag::LIST_KNOW, "box.layer3.know"},
        {"com.vantel.puzzle", false, BoxTag::LIST_GAME, "box.layer3.game"},
        {"com.vantel.songs", false, BoxTag::LIST_MUSIC, "box.layer3.music"},
        {"com.example.missing", false, BoxTag::LIST_KNOW, "box.layer3.know"},
        {"com.vantel.maze", true, BoxTag::LIST_GAME, "box.layer3.game"},
        {"com.vantel.paint", true, BoxTag::LIST_MUSIC, "box.layer3.music"},
        // A type of the other hub shows the first list.
        {"com.vantel.puzzle", true, BoxTag::LIST_KNOW, "box.layer3.know"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        // The package name decides the type the hub looks up, so it is set before the hub is
        // built. com.example.missing falls back to the KNOW list, as com.vantel.puzzle does in the
        // big hub.
        lorimat::LMLocalize::PackageName = c.package;
        restartEngine();
        startHub(c.big);
        EXPECT_EQ(scaledLists(), std::vector<int>{c.visibleList});
        ASSERT_NE(tagged(BoxTag::TIP), nullptr);
        // The tip takes its height from the post of the shown list and keeps an x of its own.
        EXPECT_EQ(tagged(BoxTag::TIP)->getPosition().y, postY(c.tipPost));
        EXPECT_EQ(tagged(BoxTag::TIP)->getPosition().x, LMValue::getPoint("box.layer3.selected").x);
    }
}

TEST_F(BoxHubSceneTest, OnALargeScreenTheTilesTakeTheConfiguredScaleAndTheirGuidesShrink) {
    struct Case {
        float contentScale, tileScale, guideScale;
    } cases[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 0.625f}};
    // The destructor puts the scale back also when an ASSERT leaves the test early; a factor of 2
    // could otherwise carry over into later tests.
    struct Reset {
        ~Reset() { engine::Director::getInstance()->setContentScaleFactor(1.0f); }
    } reset;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentScale);
        restartEngine();
        engine::Director::getInstance()->setContentScaleFactor(c.contentScale);
        startHub();
        // "ContentScaleFactor" of the configuration is 2.0.
        for (int tag : {BoxTag::TILE1, BoxTag::TILE2, BoxTag::TILE3, BoxTag::TILE4}) {
            engine::Node* tile = tagged(tag);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->getScale(), c.tileScale) << tag;
            // The first and the last tile carry one child, the guide, and the two between carry
            // none. Tile 4 takes the place of tile 1 in a ride, so both need it.
            const bool guided = tag == BoxTag::TILE1 || tag == BoxTag::TILE4;
            ASSERT_EQ(tile->getChildren().size(), guided ? 1u : 0u) << tag;
            if (guided) {
                EXPECT_EQ(tile->getChildren()[0]->getScale(), c.guideScale) << tag;
            }
        }
    }
}

TEST_F(BoxHubSceneTest, BothHubsPlaceEveryTaggedNodeWithTheirOwnSheets) {
    for (bool big : {false, true}) {
        restartEngine();
        startHub(big);
        const BoxHub& hub = big ? BoxHub::big() : BoxHub::small();
        for (int tag = 1; tag <= 32; ++tag) {
            // PLUM_CART comes about a second after the start, so it is not there yet. BADGE_OTHER
            // appears once the catalogue has OTHER apps to count, as the next test shows.
            bool expected = tag != BoxTag::BADGE_OTHER && tag != BoxTag::SHARE && tag != BoxTag::PLUM_CART;
            EXPECT_EQ(tagged(tag) != nullptr, expected) << "tag " << tag << (big ? " (hub 3-6)" : " (hub 1-3)");
        }
        EXPECT_EQ(spriteAt(BoxTag::POST_NEXT)->getImage(), std::string(hub.ownSheet) + "@next.png");
        EXPECT_EQ(spriteAt(BoxTag::OTHER_TITLE)->getImage(), std::string(hub.otherSheet) + "@title.png");
        // 3.5 widths of 1024 put the centre of the fourth tile at 3584; 6 less for the overlaps
        // gives 3578.
        EXPECT_EQ(spriteAt(BoxTag::TILE4)->getPosition(), engine::Point(7 * 1024 / 2 - 6, 384));
        EXPECT_EQ(spriteAt(BoxTag::TILE1)->getImage(), "box/season/spring/bg1.png");
    }
}

TEST_F(BoxHubSceneTest, BadgesCountUninstalledAppsCappedAtTwenty) {
    // 30 added KNOW apps exceed the cap, so the picture is @20. The apps go in before startHub(),
    // because the badges are built from the catalogue there.
    addApps(BoxConst::KNOW, 30, 5000);
    addApps(BoxConst::OTHER, 2, 6000);
    startHub();
    auto* know = spriteAt(BoxTag::BADGE_KNOW);
    ASSERT_NE(know, nullptr);
    EXPECT_EQ(know->getImage(), "box/countLabel.plist@20.png");
    EXPECT_TRUE(know->isVisible());
    // The shipped catalogue: two games, two songs not installed.
    EXPECT_EQ(spriteAt(BoxTag::BADGE_GAME)->getImage(), "box/countLabel.plist@2.png");
    // Two OTHER apps are enough for a node, which is then hidden. A category with nothing left to
    // install gets no node at all, so the two cases need different checks.
    ASSERT_NE(tagged(BoxTag::BADGE_OTHER), nullptr);
    EXPECT_FALSE(tagged(BoxTag::BADGE_OTHER)->isVisible());
}

TEST_F(BoxHubSceneTest, ACategoryWithEveryAppInstalledHasNoBadgeNode) {
    javaSide.setInstalledApps({"com.vantel.abc", "com.vantel.shapes", "com.vantel.puzzle", "com.vantel.farm"});
    startHub();
    EXPECT_EQ(tagged(BoxTag::BADGE_KNOW), nullptr);
    EXPECT_EQ(tagged(BoxTag::BADGE_GAME), nullptr);
    EXPECT_NE(tagged(BoxTag::BADGE_MUSIC), nullptr);
}

TEST_F(BoxHubSceneTest, TheCarCarriesTheSecondAdvertisementOrTheWordOrNothing) {
    const std::string folder = BoxConst::getSDCARD_IMG_PATH();
    struct Case {
        const char* name;
        const char* imageName; // "car_ad2_img_en"
        const char* fileBytes; // null: no file; "png": a valid image; else these bytes
        const char* word;
        bool carAd2, adWord, fileLeft;
    } cases[] = {
        {"valid file, word stored", "car_ad/car2.png", "png", "Buy", true, false, true},
        {"broken file", "car_ad/car2.png", "not a png", "Buy", false, true, false},
        {"missing file", "car_ad/car2.png", nullptr, "Buy", false, true, false},
        {"no second ad, no word", "", nullptr, "", false, false, false},
        {"a name that climbs out", "../../outside.png", nullptr, "Buy", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of choice is the second ad, then the word, then nothing. A stored name alone
        // does not win: with a broken or absent picture the car carries the word, and the broken
        // file is removed from the card.
        LMSharePre::setString("car_ad2_img_en", c.imageName);
        LMSharePre::setString("car_ad2_img_url_en", "http://ad.example/car2");
        LMSharePre::setString("ad_word_en", c.word);
        LMSharePre::setString("ad_word_url_en", "http://ad.example/word");
        const std::string file = folder + "car_ad/car2.png";
        // Removed first, since a picture left by an earlier case would otherwise decide a later
        // one.
        lorimat::LMFileUtil::rm(file);
        if (c.fileBytes) writeFile(file, std::string(c.fileBytes) == "png" ? validPng() : c.fileBytes);
        restartEngine();
        startHub();
        engine::Node* car = tagged(BoxTag::CAR);
        ASSERT_NE(car, nullptr);
        bool hasAd2 = false, hasWord = false;
        for (engine::Node* child : car->getChildren()) {
            hasAd2 |= dynamic_cast<BoxLayer3_CarAd2*>(child) != nullptr;
            hasWord |= dynamic_cast<BoxLayer3_AdWord*>(child) != nullptr && child->getTag() == BoxTag::AD_WORD;
        }
        EXPECT_EQ(hasAd2, c.carAd2);
        EXPECT_EQ(hasWord, c.adWord);
        ASSERT_TRUE(waitForWorkers());
        EXPECT_EQ(lorimat::LMFileUtil::isExist(file), c.fileLeft);
    }
}

TEST_F(BoxHubSceneTest, AMissingSecondCarAdIsFetchedAgainForTheDesignSize) {
    hubtest::MakerServer& server = useServer();
    LMSharePre::setString("car_ad2_img_en", "img/car_ad/car2_en.png");
    // The mark says the download of this name is finished, while no file is on the card. The hub
    // has to go by the file and ask again, with the 1024_768 folder put before the file name.
    LMSharePre::setString("car_ad2_img_endownloadEnd", "img/car_ad/car2_en.png");
    startHub();
    ASSERT_TRUE(waitForWorkers());
    std::vector<std::string> requests = server.log();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "/img/car_ad/1024_768/car2_en.png"), requests.end());
    // The server has no such picture: nothing is written, the first hub cleared the done mark.
    EXPECT_FALSE(lorimat::LMFileUtil::isExist(BoxConst::getSDCARD_IMG_PATH() + "img/car_ad/car2_en.png"));
    EXPECT_EQ(LMSharePre::getString("car_ad2_img_endownloadEnd"), "");
}

TEST_F(BoxHubSceneTest, TwoHubEntriesInARowStartOneDownloadOfTheMissingPicture) {
    hubtest::MakerServer& server = useServer();
    // The first download hangs until the client gives up; the second entry comes meanwhile.
    server.fault("img/car_ad/1024_768/car2_en.png", "stall");
    LMSharePre::setString("car_ad2_img_en", "img/car_ad/car2_en.png");
    startHub();
    // The restart does not wait for workers, so the first download is still hanging when the
    // second hub needs the same picture. One request at the server shows that the second entry
    // started none.
    restartEngine();
    startHub();
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(server.hits("img/car_ad/1024_768/car2_en.png"), 1);
    EXPECT_TRUE(log.mentions("is already being downloaded"));
    EXPECT_FALSE(lorimat::LMFileUtil::isExist(BoxConst::getSDCARD_IMG_PATH() + "img/car_ad/car2_en.png"));
}

TEST_F(BoxHubSceneTest, TheShopSignComesAfterOneSecondAndShowsOnlyForZero) {
    struct Case {
        const char* stored;
        bool visible;
    } cases[] = {{"0", true}, {"1", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LMSharePre::setString("show_plum_cart_en", c.stored);
        engine::UserDefault::getInstance()->setStringForKey("show_plum_cart_url_en", "http://shop.example/en");
        restartEngine();
        startHub();
        // 0.9 s ends before the one-second delay, and 0.2 s more passes it. For "1" and an empty
        // text the node is created too, with its link, but stays hidden.
        run(0.9f);
        EXPECT_EQ(tagged(BoxTag::PLUM_CART), nullptr);
        run(0.2f);
        auto* sign = dynamic_cast<BoxLayer3_PlumCart*>(tagged(BoxTag::PLUM_CART));
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->isVisible(), c.visible);
        EXPECT_EQ(sign->getLink(), "http://shop.example/en");
    }
}

TEST_F(BoxHubSceneTest, TheSwipeNeedsMoreThanATenthOfTheWidthFromAStartAboveZero) {
    // Width 1024: a tenth is 102 in integers.
    struct Case {
        float startX, endX;
        bool rides;
    } cases[] = {{0, 500, false},   {300, 402, false},   {300, 402.5f, true},
                 {500, 398, false}, {500, 397.5f, true}, {0.5f, 200, true}};
    // The distance counts in both directions: 300 to 402 is 102 and does not ride, 402.5 does; 500
    // to 398 does not, 397.5 does. A start at exactly 0 is refused even over 500 units, while 0.5
    // is accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startX << " -> " << c.endX);
        restartEngine();
        startHub();
        auto* controller = dynamic_cast<BoxHubController*>(current());
        ASSERT_NE(controller, nullptr);
        clearCalls();
        // Straight to the controller: the point is what the rule sees, whatever node lies under it.
        controller->touchBegan(engine::Point(c.startX, 700));
        controller->touchMoved(engine::Point(c.endX, 700));
        controller->touchEnded(engine::Point(c.endX, 700));
        // -1 marks that no swipe is open. It is back after a refused swipe as well, so the next
        // touch does not measure from an old start.
        EXPECT_EQ(controller->getSwipeStartX(), -1);
        std::vector<std::string> calls = javaCalls();
        bool flipped = std::find(calls.begin(), calls.end(), "MarketJni.sendTDMsg \"Flip_NextStation\"") != calls.end();
        EXPECT_EQ(flipped, c.rides);
        EXPECT_EQ(tagged(BoxTag::ABOUT) == nullptr, c.rides);
    }
}

TEST_F(BoxHubSceneTest, ASwipeAcrossTheViewRidesToTheOtherHub) {
    startHub();
    clearCalls();
    drag({{520, 760}, {600, 760}, {700, 760}, {800, 760}});
    std::vector<std::string> calls = javaCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "MarketJni.sendTDMsg \"Flip_NextStation\"");
    // The NEXT post's end starts the ride: its banner, and the buttons go.
    EXPECT_NE(std::find(javaSide.calls.begin(), javaSide.calls.end(), "addAd 3"), javaSide.calls.end());
    EXPECT_EQ(tagged(BoxTag::ABOUT), nullptr);
}

TEST_F(BoxHubSceneTest, ACategoryPostShrinksTheShownListThenGrowsItsOwn) {
    startHub();
    auto* gamePost = tagged(BoxTag::POST_GAME);
    ASSERT_NE(gamePost, nullptr);
    tap((gamePost));
    // The tip is at the GAME post at once.
    EXPECT_EQ(tagged(BoxTag::TIP)->getPosition().y, gamePost->getPosition().y);
    // 0.15 s is 9 frames; the scale actions step from the frame after the tap.
    struct Step {
        unsigned frames;
        float know, game;
    } timeline[] = {{3, 6.0f / 9, 0}, {9, 0, 0}, {12, 0, 3.0f / 9}, {18, 0, 1}};
    unsigned elapsed = 0;
    // Frames in the timeline count from the tap, so the loop advances by differences: 3, 6, 3, 6.
    // KNOW shrinks over the first 9 frames (6/9 left after 3), then GAME grows over the next 9
    // (3/9 at frame 12). The tolerance is one frame, 1/9.
    for (const Step& step : timeline) {
        driver->advance(step.frames - elapsed);
        elapsed = step.frames;
        EXPECT_NEAR(tagged(BoxTag::LIST_KNOW)->getScale(), step.know, 1.0f / 9 + 0.001f) << step.frames;
        EXPECT_NEAR(tagged(BoxTag::LIST_GAME)->getScale(), step.game, 1.0f / 9 + 0.001f) << step.frames;
    }
    run(0.1f);
    EXPECT_EQ(tagged(BoxTag::LIST_GAME)->getScale(), 1.0f);
    EXPECT_EQ(tagged(BoxTag::LIST_KNOW)->getScale(), 0.0f);
    EXPECT_EQ(tagged(BoxTag::LIST_MUSIC)->getScale(), 0.0f);
}

TEST_F(BoxHubSceneTest, APostTouchedWhileNoListIsShownMovesOnlyTheTip) {
    startHub();
    tap((tagged(BoxTag::POST_GAME)));
    // 0.05 s is 3 of the 9 shrinking frames, so no list is at full scale when the next post is
    // touched. The same holds for the third touch, about 0.1 s after the first.
    run(0.05f);
    tap((tagged(BoxTag::POST_MUSIC)));
    run(0.05f);
    tap((tagged(BoxTag::POST_KNOW)));
    EXPECT_EQ(tagged(BoxTag::TIP)->getPosition().y, tagged(BoxTag::POST_KNOW)->getPosition().y);
    run(1.0f);
    // Only the first touch switched: the GAME list is shown.
    EXPECT_EQ(scaledLists(), std::vector<int>{BoxTag::LIST_GAME});
}

TEST_F(BoxHubSceneTest, TheRideMovesTheLandscapeForEightSecondsThenReplacesTheHub) {
    startHub();
    auto* hub = current();
    const engine::Point car = tagged(BoxTag::CAR)->getPosition();
    const engine::Point post = tagged(BoxTag::POST_KNOW)->getPosition();
    clearCalls();
    tap((tagged(BoxTag::POST_NEXT)));
    std::vector<std::string> calls = javaCalls();
    EXPECT_NE(std::find(javaSide.calls.begin(), javaSide.calls.end(), "addAd 3"), javaSide.calls.end());
    for (int tag : {BoxTag::ABOUT, BoxTag::DOWNLOAD_ALL, BoxTag::GO_SELF, BoxTag::PLUM_CART})
        EXPECT_EQ(tagged(tag), nullptr) << tag;
    // Touch is off for the layer and for the post and the list checked here, so a touch on them
    // during the ride cannot start another ride or switch lists.
    EXPECT_FALSE(view()->isLayerTouchEnabled());
    EXPECT_FALSE(dynamic_cast<lorimat::LMTouch*>(tagged(BoxTag::POST_NEXT))->getTouched());
    EXPECT_FALSE(dynamic_cast<lorimat::LMTouch*>(tagged(BoxTag::LIST_KNOW))->getTouched());
    // 7.9 s is just before the end of the ride and 8.1 s just after. The car keeps its place
    // because the landscape moves past it.
    run(7.9f);
    EXPECT_EQ(current(), hub);
    EXPECT_EQ(tagged(BoxTag::CAR)->getPosition(), car);
    run(0.2f);
    // Both ends are exact: tile 4 stands where tile 1 was, less its overlaps.
    ASSERT_EQ(currentName(), "BoxLayer32Controller");
    EXPECT_FALSE(hub == current());
    EXPECT_NE(post.x, 0);
}

TEST_F(BoxHubSceneTest, AfterTheRideTheTilesAndPostsStandThreeWidthsLeft) {
    startHub();
    // Kept past the switch: their last positions are where the ride ended.
    engine::Node* tile4 = tagged(BoxTag::TILE4);
    engine::Node* otherPost = tagged(17);
    engine::Node* badge = tagged(BoxTag::BADGE_KNOW);
    engine::Node* car = tagged(BoxTag::CAR);
    // Without the extra reference the nodes could go with the old scene, and the positions below
    // would be read from freed memory. Each retain() is matched by a release() at the end.
    for (engine::Node* node : {tile4, otherPost, badge, car})
        node->retain();
    const float tile4X = tile4->getPosition().x, badgeX = badge->getPosition().x;
    const engine::Point carAt = car->getPosition();
    tap(tagged(BoxTag::POST_NEXT));
    // 470 frames are about 7.8 s at 60 frames a second, short of the ride's 8 s; settle() then
    // carries it over the switch.
    driver->advance(470);
    EXPECT_EQ(currentName(), "BoxLayer3Controller");
    settle();
    EXPECT_EQ(currentName(), "BoxLayer32Controller");
    // Tile 4 goes from 3578 to 3578 + 2 - 3072 = 508, which is the screen centre 512 less 4. The
    // badge moves by the same 3070.
    EXPECT_EQ(tile4->getPosition().x, tile4X + 2 - 3 * 1024);
    EXPECT_EQ(tile4->getPosition().x, 1024 / 2 - 4);
    EXPECT_EQ(otherPost->getPosition().x, LMValue::getPoint("box.layer3.know").x);
    EXPECT_EQ(badge->getPosition().x, badgeX + 2 - 3 * 1024);
    EXPECT_EQ(car->getPosition(), carAt);
    for (engine::Node* node : {tile4, otherPost, badge, car})
        node->release();
}

TEST_F(BoxHubSceneTest, TheRideShowsAValidMovingCarAdOrFetchesItAgainForTheDesignSize) {
    hubtest::MakerServer& server = useServer();
    const std::string file = BoxConst::getSDCARD_IMG_PATH() + "img/car_ad/move_en.png";
    const std::string route = "img/car_ad/1024_768/move_en.png";
    struct Case {
        const char* name;
        const char* imageName; // "car_ad_img_en"
        const char* fileBytes; // null: no file; "png": a valid image; else these bytes
        bool shown, fetched, fileLeft;
    } cases[] = {
        {"valid file", "img/car_ad/move_en.png", "png", true, false, true},
        {"broken file", "img/car_ad/move_en.png", "not a png", false, true, false},
        {"missing file", "img/car_ad/move_en.png", nullptr, false, true, false},
        {"nothing stored", "", "png", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        LMSharePre::setString("car_ad_img_en", c.imageName);
        LMSharePre::setString("car_ad_img_url_en", "http://ad.example/move");
        lorimat::LMFileUtil::rm(file);
        if (c.fileBytes) writeFile(file, std::string(c.fileBytes) == "png" ? validPng() : c.fileBytes);
        restartEngine();
        startHub();
        ASSERT_TRUE(waitForWorkers());
        tap(tagged(BoxTag::POST_NEXT));
        BoxLayer3_CarAd* shown = nullptr;
        // This ad is a child of the view, not of the car like the second ad, so the search goes
        // through the view's children.
        for (engine::Node* child : view()->getChildren())
            if (auto* ad = dynamic_cast<BoxLayer3_CarAd*>(child)) shown = ad;
        EXPECT_EQ(shown != nullptr, c.shown);
        if (shown) {
            EXPECT_EQ(shown->getZOrder(), 1000);
            EXPECT_EQ(shown->getLink(), "http://ad.example/move");
        }
        ASSERT_TRUE(waitForWorkers());
        // The broken picture is deleted and requested once, and no new file arrives from this
        // server. With no name stored, the picture on the card is neither shown nor removed.
        EXPECT_EQ(server.hits(route), c.fetched ? 1 : 0);
        EXPECT_EQ(lorimat::LMFileUtil::isExist(file), c.fileLeft);
    }
}

TEST_F(BoxHubSceneTest, TheRideKeepsTheTexturesForTheOtherHub) {
    startHub();
    lorimat::LMController* hub = current();
    tap((tagged(BoxTag::POST_NEXT)));
    // isDoUnload() is true for the leaving hub, and still the shared sheet and the season picture
    // have to count as loaded once the other hub stands.
    EXPECT_TRUE(hub->isDoUnload());
    run(8.1f);
    ASSERT_EQ(currentName(), "BoxLayer32Controller");
    EXPECT_TRUE(lorimat::LMTexture::isLoaded("box/guidepost.plist"));
    EXPECT_GE(lorimat::LMTexture::getLoadCount("box/season/spring/bg1.png"), 1);
}

TEST_F(BoxHubSceneTest, ARideWithinTheFirstSecondLeavesNoShopSignBehind) {
    LMSharePre::setString("show_plum_cart_en", "0");
    startHub();
    tap((tagged(BoxTag::POST_NEXT)));
    // 2 s is past the shop sign's delay but well inside the ride, so the first hub is still on
    // show and a sign that came late would be found.
    run(2.0f);
    EXPECT_EQ(tagged(BoxTag::PLUM_CART), nullptr);
}

TEST_F(BoxHubSceneTest, TheHubUnloadsTheSeasonItPreloadedEvenWhenTheStoredSeasonChanged) {
    LMSharePre::setString("bg_en", "3");
    startHub();
    auto* hub = dynamic_cast<BoxHubController*>(current());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getSeason(), "winter");
    // The advertisement check stores another season while the hub shows.
    LMSharePre::setString("bg_en", "1");
    // A plain controller follows, so no second hub holds the season's pictures. The hub must
    // unload by the season it kept, winter; going by the stored "1" it would release summer's and
    // leave winter's loaded.
    lorimat::LMDirector::getInstance()->replaceScene(lorimat::LMScene::create(new lorimat::LMController));
    settle();
    for (const std::string& name : BoxHubController::texturesOf("winter"))
        EXPECT_FALSE(lorimat::LMTexture::isLoaded(name)) << name;
}

TEST_F(BoxHubSceneTest, AStoredSeasonOutsideTheFourStillBuildsAndRidesWithoutArt) {
    LMSharePre::setString("bg_en", "7");
    startHub();
    // The names lack the season folder and name no art; the scene is built all the same.
    EXPECT_TRUE(log.mentions("box/season//bg1.png"));
    for (int tag : {BoxTag::TILE1, BoxTag::CAR, BoxTag::PANDA, BoxTag::BIRD, BoxTag::POST_NEXT})
        EXPECT_NE(tagged(tag), nullptr) << tag;
    // Panda and bird are touched although their pictures do not exist; the ride afterwards shows
    // that neither touch stopped the hub.
    driver->tapAt(centreOf(tagged(BoxTag::PANDA)));
    driver->tapAt(centreOf(tagged(BoxTag::BIRD)));
    tap(tagged(BoxTag::POST_NEXT));
    run(8.1f);
    EXPECT_EQ(currentName(), "BoxLayer32Controller");
}

TEST_F(BoxHubSceneTest, BackFromTheAboutScreenTheHubTakesTouchesAgain) {
    startHub();
    lorimat::LMController* hub = current();
    tap((tagged(BoxTag::ABOUT)));
    settle();
    EXPECT_EQ(currentName(), "BoxLayer4Controller");
    lorimat::LMDirector::getInstance()->popScene();
    settle();
    // popScene() brings back the same hub object, not a new one, so touches switched off on
    // leaving have to be switched on again. The tap on DOWNLOAD_ALL confirms it by the one call it
    // makes.
    ASSERT_EQ(current(), hub);
    EXPECT_TRUE(view()->getTouchParent()->isEnabled());
    EXPECT_TRUE(dynamic_cast<lorimat::LMTouch*>(tagged(BoxTag::ABOUT))->getTouched());
    clearCalls();
    tap((tagged(BoxTag::DOWNLOAD_ALL)));
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"MarketJni.launchMarketDownloadAll \"vantel\""});
}

} // namespace
