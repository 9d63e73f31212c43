/*
 * Exercises the hub's widgets in two ways: press() calls a widget's touch handlers directly, while
 * the driver's taps pass through the engine's own touch handling at a point on the screen. The
 * results are read from the captured Java-side calls, the recorded sounds, node colours, running
 * actions and the name of the current controller. Calls and sounds pile up until cleared, so tests
 * clear them right before the action in question. The checks of post labels and link schemes are
 * plain functions of their input and use no fixture.
 */
#include "hub/support/HubSceneFixture.h"

#include "engine/actions/CompositeActions.h"
#include "engine/platform/UserDefault.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "framework/widget/LMLabel.h"
#include "framework/widget/LMListView.h"
#include "hub/screens/BoxLayer1Controller.h"
#include "hub/screens/BoxLayer4Model.h"
#include "hub/widgets/BoxHub.h"
#include "hub/widgets/BoxLayer3_AdWord.h"
#include "hub/widgets/BoxLayer3_AppInfo.h"
#include "hub/widgets/BoxLayer3_Bird.h"
#include "hub/widgets/BoxLayer3_CarAd.h"
#include "hub/widgets/BoxLayer3_CountLabel.h"
#include "hub/widgets/BoxLayer3_Panda.h"
#include "hub/widgets/BoxLayer3_PlumCart.h"
#include "hub/widgets/BoxLayer3_Share.h"
#include "hub/widgets/BoxLink.h"

using hubtest::HubSceneFixture;
using lorimat::LMSharePre;

namespace {

// Grey is the tint while a button is held; white is the resting colour of the picture widgets and
// black that of the advertisement word.
const engine::Color3B kGrey(150, 150, 150), kWhite(255, 255, 255), kBlack(0, 0, 0);

class BoxWidgetTest : public HubSceneFixture {
protected:
    /// Began, the colour it left, ended; answers the Java side's calls of the end.
    std::vector<std::string> press(lorimat::LMTouchDelegate* widget, engine::Node* node, engine::Color3B* tint) {
        // Clears first, so that the answer and the sounds belong to this press alone. The colour
        // has to be read between the two touch calls, because the end restores it. widget and node
        // are the same object seen through two base types. The touch point is a default one, as
        // the handlers are called without any hit test.
        clearCalls();
        clearSounds();
        EXPECT_TRUE(widget->touchBegan(engine::Point()));
        *tint = node->getColor();
        widget->touchEnded(engine::Point());
        return javaCalls();
    }
};

TEST_F(BoxWidgetTest, EachButtonTintsThenDoesItsSteps) {
    loadValues("app_about.xml");
    startHub();
    LMSharePre::setString("show_plum_cart_en", "0");
    run(1.1f);
    struct Case {
        int tag;
        std::vector<std::string> calls;
        bool clicks;
        const char* next; // controller after the frames that follow, "" = still the hub
    } cases[] = {
        {BoxTag::DOWNLOAD_ALL, {"MarketJni.launchMarketDownloadAll \"vantel\""}, true, ""},
        {BoxTag::PLUM_CART, {}, false, ""}, // no link stored: restore only
        {BoxTag::GO_SELF, {"MarketJni.sendTDMsg \"GoSlef_click\""}, true, "BoxLayer4Controller"},
    };
    // GO_SELF has to stay last: it starts the move to the next screen, while the cases before it
    // look up their buttons in the hub's view.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::Node* node = tagged(c.tag);
        ASSERT_NE(node, nullptr);
        engine::Color3B tint;
        // A cross-cast from the node to its touch interface; it gives null for a node that takes
        // no touches.
        std::vector<std::string> calls = press(dynamic_cast<lorimat::LMTouchDelegate*>(node), node, &tint);
        EXPECT_EQ(tint, kGrey);
        EXPECT_EQ(node->getColor(), kWhite);
        EXPECT_EQ(calls, c.calls);
        // The sign without a link is the one case that stays silent.
        EXPECT_EQ(played("box_music/raw/box_click.ogg"), c.clicks);
    }
    // The screen does not change at the touch itself, so the engine runs on before the name is
    // read.
    run(2.5f);
    EXPECT_EQ(currentName(), "BoxLayer4Controller");
}

TEST_F(BoxWidgetTest, TheAboutButtonSwitchesTheHubOffAndPushesTheAboutScreen) {
    startHub();
    // Kept before the press, because view() answers for the current scene and would no longer mean
    // the hub afterwards.
    lorimat::LMView* hubView = view();
    engine::Node* about = tagged(BoxTag::ABOUT);
    engine::Color3B tint;
    EXPECT_EQ(press(dynamic_cast<lorimat::LMTouchDelegate*>(about), about, &tint),
              std::vector<std::string>{"MarketJni.sendTDMsg \"About_click\""});
    EXPECT_EQ(tint, kGrey);
    EXPECT_TRUE(played("box_music/raw/box_click.ogg"));
    // Checked before settle(): the hub must refuse touches from the end of the press on, not just
    // once the About screen is up, or a second tap could still reach it.
    EXPECT_FALSE(hubView->getTouchParent()->isEnabled());
    EXPECT_FALSE(dynamic_cast<lorimat::LMTouch*>(about)->getTouched());
    settle();
    EXPECT_EQ(currentName(), "BoxLayer4Controller");
}

TEST_F(BoxWidgetTest, ShareSendsItsEventRestoresThenClicks) {
    startHub();
    auto* share = new BoxLayer3_Share;
    view()->addChild(share);
    engine::Color3B tint;
    // Compares the whole list, so the order counts: the event goes out before the share call.
    EXPECT_EQ(press(share, share, &tint),
              (std::vector<std::string>{"MarketJni.sendTDMsg \"Share_click\"", "SystemJni.share"}));
    EXPECT_EQ(tint, kGrey);
    EXPECT_TRUE(played("box_music/raw/box_click.ogg"));
}

TEST_F(BoxWidgetTest, LinksOpenOnlyWhenPresentAndOfAWebOrMarketScheme) {
    startHub();
    struct Case {
        const char* link;
        std::vector<std::string> carCalls;
    } cases[] = {
        {"http://ad.example/car",
         {"MarketJni.sendTDMsg2 \"Car_Ad_click\" \"http://ad.example/car\"",
          "MarketJni.openAdUrl \"http://ad.example/car\""}},
        {"market://details?id=com.vantel.abc",
         {"MarketJni.sendTDMsg2 \"Car_Ad_click\" \"market://details?id=com.vantel.abc\"",
          "MarketJni.openAdUrl \"market://details?id=com.vantel.abc\""}},
        {"", {}},
        {"file:///sdcard/secret", {"MarketJni.sendTDMsg2 \"Car_Ad_click\" \"file:///sdcard/secret\""}},
        {"javascript:alert(1)", {"MarketJni.sendTDMsg2 \"Car_Ad_click\" \"javascript:alert(1)\""}},
    };
    // The length of carCalls tells the cases apart: two calls are the event and the opening, one
    // is the event for a link of a refused scheme, and none belongs to the empty link.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        auto* car = new BoxLayer3_CarAd(c.link);
        view()->addChild(car);
        engine::Color3B tint;
        EXPECT_EQ(press(car, car, &tint), c.carCalls);
        // The click sounds for every link in the table, even the empty one, unlike the shop sign
        // without a link.
        EXPECT_TRUE(played("box_music/raw/box_click.ogg"));
        EXPECT_EQ(car->getColor(), kWhite);

        auto* word = new BoxLayer3_AdWord(c.link);
        view()->addChild(word);
        // press() clears the log again, so the car's calls from above do not count for the word.
        std::vector<std::string> wordCalls = press(word, word, &tint);
        EXPECT_EQ(tint, kGrey);
        EXPECT_EQ(word->getColor(), kBlack);
        EXPECT_TRUE(played("box_music/raw/box_click.ogg"));
        // The word sends no event: only the opening, when the link is fit to open.
        if (c.carCalls.size() == 2)
            EXPECT_EQ(wordCalls, std::vector<std::string>{c.carCalls[1]});
        else
            EXPECT_TRUE(wordCalls.empty());
    }
}

TEST_F(BoxWidgetTest, ATapOnTheWordOnTheCarOpensItsLink) {
    // Stored before the hub starts, because the word is expected on the car as soon as the hub
    // stands. The "_en" ending matches the language the fixture sets.
    LMSharePre::setString("ad_word_en", "Visit the zoo");
    LMSharePre::setString("ad_word_url_en", "https://ad.example/zoo");
    startHub();
    // The word is a child of the car and not of the view, so tagged() alone would not find it.
    engine::Node* word = tagged(BoxTag::CAR)->getChildByTag(BoxTag::AD_WORD);
    ASSERT_NE(dynamic_cast<BoxLayer3_AdWord*>(word), nullptr);
    clearCalls();
    clearSounds();
    // A driver tap and not press(): it shows that the word takes the touch although it lies on the
    // car, which would have added its own "Car_Ad_click" event.
    driver->tapAt(centreOf(word));
    driver->advance();
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"MarketJni.openAdUrl \"https://ad.example/zoo\""});
    EXPECT_TRUE(played("box_music/raw/box_click.ogg"));
    EXPECT_EQ(word->getColor(), kBlack);
}

TEST_F(BoxWidgetTest, TheShopSignReadsAnEmptyLinkAgainAtTouchEnd) {
    startHub();
    auto* sign = new BoxLayer3_PlumCart("");
    view()->addChild(sign);
    engine::Color3B tint;
    // With no link given and none stored, the press sends nothing and makes no sound.
    EXPECT_TRUE(press(sign, sign, &tint).empty());
    EXPECT_FALSE(played("box_music/raw/box_click.ogg"));
    // The same sign is pressed again after the link is stored, so the calls below prove that it
    // reads the link at the touch and not only when it is built.
    engine::UserDefault::getInstance()->setStringForKey("show_plum_cart_url_en", "https://shop.example/en");
    EXPECT_EQ(press(sign, sign, &tint),
              (std::vector<std::string>{"MarketJni.sendTDMsg2 \"plum_cart\" \"https://shop.example/en\"",
                                        "MarketJni.openAdUrl \"https://shop.example/en\""}));
    // The link that was read stays in the sign.
    EXPECT_EQ(sign->getLink(), "https://shop.example/en");
}

TEST_F(BoxWidgetTest, TheShopSignDropsThenSwings) {
    startHub();
    auto* sign = new BoxLayer3_PlumCart("");
    view()->addChild(sign);
    // Position and height are taken before any time passes, since the drop is measured from them.
    const engine::Point start = sign->getPosition();
    const float height = sign->getContentSize().height;
    run(0.6f);
    // The drop is 0.93 of the sign's height downwards: a sign 200 high ends 186 lower.
    EXPECT_NEAR(sign->getPosition().y, start.y - 0.93f * height, 0.01f);
    run(4.0f);
    // 4.6 s after the start the sign leans to one side, and the 8 s that follow, 12.6 s in all,
    // bring it to the other.
    EXPECT_NEAR(sign->getRotation(), 10.0f, 0.1f);
    run(8.0f);
    EXPECT_NEAR(sign->getRotation(), -10.0f, 0.3f);
}

TEST_F(BoxWidgetTest, BadgesCapTheCountAndHideBelowOne) {
    lorimat::LMValue::getInstance()->load("box-value.xml");
    struct Case {
        int count;
        const char* frame;
        bool visible;
    } cases[] = {{25, "box/countLabel.plist@20.png", true},
                 {20, "box/countLabel.plist@20.png", true},
                 {1, "box/countLabel.plist@1.png", true},
                 {0, "box/countLabel.plist@0.png", false},
                 {-3, "box/countLabel.plist@0.png", false}};
    // Counts above 20 use the frame for 20, so 25 looks like 20. Counts below 1 use the frame for
    // 0 and hide the badge, so -3 behaves like 0.
    for (const Case& c : cases) {
        auto* badge = new BoxLayer3_CountLabel(c.count, engine::Point(5, 6), 7);
        EXPECT_EQ(badge->getImage(), c.frame) << c.count;
        EXPECT_EQ(badge->isVisible(), c.visible) << c.count;
        EXPECT_EQ(badge->getTag(), 7);
        EXPECT_FALSE(badge->getTouched());
    }
}

TEST_F(BoxWidgetTest, ThePandaPlaysItsSeasonsAnimationThenRestsForOneAndAHalfSeconds) {
    struct Case {
        const char* code;
        int frames;
        float seconds;
    } cases[] = {{"", 5, 1.5f}, {"0", 5, 1.5f}, {"1", 4, 1.2f}, {"2", 4, 1.2f}, {"3", 2, 0.6f}, {"4", 0, 0}};
    // The seconds are 0.3 per frame: 5 frames take 1.5, 4 take 1.2 and 2 take 0.6. An empty code
    // counts as "0", and "4" is outside the table and has neither frames nor time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        BoxLayer3_Panda::Animation animation = BoxLayer3_Panda::animationFor(c.code);
        EXPECT_EQ(animation.frames, c.frames);
        EXPECT_FLOAT_EQ(animation.seconds, c.seconds);
    }
    startHub();
    auto* panda = dynamic_cast<BoxLayer3_Panda*>(tagged(BoxTag::PANDA));
    ASSERT_NE(panda, nullptr);
    clearSounds();
    tapAt(panda);
    EXPECT_TRUE(played("box_music/raw/box_pomo.ogg"));
    EXPECT_EQ(panda->numberOfRunningActions(), 1u);
    // The panda refuses touches while it plays, which is what keeps a second tap from restarting
    // it.
    EXPECT_FALSE(panda->getTouched());
    // 1.4 s after the first tap is still within the 1.5 s of rest, so the next tap must be silent;
    // the 0.2 s after it goes past the end.
    run(1.4f);
    clearSounds();
    tapAt(panda);
    EXPECT_FALSE(played("box_music/raw/box_pomo.ogg"));
    run(0.2f);
    EXPECT_TRUE(panda->getTouched());
    EXPECT_EQ(panda->getImage(), "box/season/spring/panda1.png");
    tapAt(panda);
    EXPECT_TRUE(played("box_music/raw/box_pomo.ogg"));

    // A code outside the table: the sound and the reset, no animation.
    LMSharePre::setString("bg_en", "4");
    // Called directly so that the panda is ready again at once, without waiting out the rest begun
    // by the tap above.
    panda->recover(0);
    // A long action put there on purpose: the count of 0 below shows that a touch stops what is
    // running even when it has no animation to start.
    panda->runAction(engine::DelayTime::create(5));
    clearSounds();
    EXPECT_TRUE(panda->touchBegan(engine::Point()));
    EXPECT_TRUE(played("box_music/raw/box_pomo.ogg"));
    EXPECT_EQ(panda->numberOfRunningActions(), 0u);
    EXPECT_EQ(panda->getImage(), "box/season/spring/panda1.png");
}

TEST_F(BoxWidgetTest, TheBirdFlapsTwiceOnEveryTouchAndReturnsToItsFrame) {
    startHub();
    auto* bird = dynamic_cast<BoxLayer3_Bird*>(tagged(BoxTag::BIRD));
    ASSERT_NE(bird, nullptr);
    clearSounds();
    tapAt(bird);
    EXPECT_TRUE(played("box_music/raw/box_bird.ogg"));
    EXPECT_EQ(bird->numberOfRunningActions(), 1u);
    // The bird shows no tint when touched, unlike the buttons.
    EXPECT_EQ(bird->getColor(), kWhite);
    // Half a second in, the first flap is still going, so the second tap lands in the middle of
    // it.
    run(0.5f);
    tapAt(bird);
    // A count of 1 and not 2 means that the old flap was stopped before the new one began.
    EXPECT_EQ(bird->numberOfRunningActions(), 1u) << "a touch restarts the flap";
    // Counted from the second tap: 0.85 s is enough for one whole flap, after which the resting
    // frame is back.
    run(0.85f);
    EXPECT_EQ(bird->numberOfRunningActions(), 0u);
    EXPECT_EQ(bird->getImage(), "box/season/spring/bird1.png");
}

TEST_F(BoxWidgetTest, AListCellOpensTheAppsInfoOrStartsTheGameItself) {
    loadValues("app_about.xml");
    startHub();
    auto* list = dynamic_cast<lorimat::LMListView*>(tagged(BoxTag::LIST_KNOW));
    ASSERT_NE(list, nullptr);
    // Taps are offsets from the list's position. The second cell spans x 144 to 288, so 144 + 72 =
    // 216 is its middle, and 72 alone is the middle of the first.
    const engine::Point corner = list->getPosition();
    // Cells of 144 points from the left: the shipped catalogue's "ABC Letters" is the second.
    driver->tapAt(corner + engine::Point(144 + 72, 95));
    driver->advance();
    auto* info = dynamic_cast<BoxLayer3_AppInfo*>(tagged(BoxLayer3_AppInfo::kTag));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getAppKey(), "com.vantel.abc");
    bool named = false;
    // The name is searched by its text among all labels of the pop-up, so the test does not depend
    // on where that label stands.
    for (engine::Node* child : info->getChildren())
        if (auto* label = dynamic_cast<lorimat::LMLabel*>(child)) named |= label->getString() == "ABC Letters";
    EXPECT_TRUE(named);
    clearCalls();
    info->download(nullptr);
    info->downloadAll(nullptr);
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"MarketJni.launchAndroidMarket \"com.vantel.abc\"",
                                                     "MarketJni.launchMarketDownloadAll \"vantel\""}));
    // Takes the pop-up out of the view immediately; the lookup below runs with no frame in
    // between.
    info->close(nullptr);
    EXPECT_EQ(tagged(BoxLayer3_AppInfo::kTag), nullptr);
    // The first cell is the game itself.
    driver->tapAt(corner + engine::Point(72, 95));
    driver->advance();
    // The game's own cell opens no pop-up and leads to the About screen instead, which takes some
    // time to appear.
    EXPECT_EQ(tagged(BoxLayer3_AppInfo::kTag), nullptr);
    run(2.0f);
    EXPECT_EQ(currentName(), "BoxLayer4Controller");
}

TEST_F(BoxWidgetTest, ThePopUpsButtonsTakeTheirTapsBeforeTheHubBeneath) {
    loadValues("app_about.xml");
    startHub();
    auto* list = dynamic_cast<lorimat::LMListView*>(tagged(BoxTag::LIST_KNOW));
    ASSERT_NE(list, nullptr);
    driver->tapAt(list->getPosition() + engine::Point(144 + 72, 95));
    driver->advance();
    auto* info = dynamic_cast<BoxLayer3_AppInfo*>(tagged(BoxLayer3_AppInfo::kTag));
    ASSERT_NE(info, nullptr);
    std::vector<engine::Node*> buttons; // close, download, download-all
    // Picks out the buttons in the order in which they were added; the indices used below rest on
    // that order.
    for (engine::Node* child : info->getChildren())
        if (dynamic_cast<lorimat::LMButton*>(child)) buttons.push_back(child);
    ASSERT_EQ(buttons.size(), 3u);
    // Takes a reference of the test's own on each button, so that the pointers stay valid when the
    // close tap removes the pop-up together with its children. The loop after that tap gives the
    // references back.
    for (engine::Node* button : buttons)
        button->retain();
    clearCalls();
    driver->tapAt(centreOf(buttons[1]));
    driver->advance();
    driver->tapAt(centreOf(buttons[2]));
    driver->advance();
    // Exactly these two calls: anything more would mean that a tap had also reached the hub under
    // the pop-up.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"MarketJni.launchAndroidMarket \"com.vantel.abc\"",
                                                     "MarketJni.launchMarketDownloadAll \"vantel\""}));
    // A tap on the pop-up's own face reaches nothing beneath it.
    clearCalls();
    driver->tapAt(centreOf(info));
    driver->advance();
    EXPECT_EQ(javaCalls(), std::vector<std::string>{});
    EXPECT_EQ(currentName(), "BoxLayer3Controller");
    // Close comes last, because the other taps need the pop-up in place.
    driver->tapAt(centreOf(buttons[0]));
    driver->advance();
    EXPECT_EQ(tagged(BoxLayer3_AppInfo::kTag), nullptr);
    for (engine::Node* button : buttons)
        button->release();
    // Some hub buttons change the screen only after a delay, so the name is checked once more a
    // second later to catch a tap that had slipped through.
    run(1.0f);
    EXPECT_EQ(currentName(), "BoxLayer3Controller");
}

TEST_F(BoxWidgetTest, ThePopUpOpensTheMarketOnlyForAPlainAppKey) {
    startHub();
    struct Case {
        const char* appKey;
        bool opens;
    } cases[] = {{"com.vantel.abc", true},
                 {"com.example.my_app-2", true},
                 {"", false},
                 {"com.example.app&referrer=x", false},
                 {"com.example.app?id=other", false},
                 {"market://details?id=x", false},
                 {"com.example app", false}};
    // Letters, digits, dots, underscores and hyphens pass. An empty key is refused, and so are the
    // keys with "&", "?", ":", "/" or a space, which could change the meaning of a market address
    // built from them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appKey);
        auto* info = new BoxLayer3_AppInfo({{"appKey", c.appKey}, {"appName", "An app"}});
        view()->addChild(info);
        // Also empties the log that mentions() searches below, so a refusal noted for an earlier
        // key cannot count for this one.
        clearCalls();
        info->download(nullptr);
        const std::vector<std::string> expected =
            c.opens ? std::vector<std::string>{std::string("MarketJni.launchAndroidMarket \"") + c.appKey + "\""}
                    : std::vector<std::string>{};
        EXPECT_EQ(javaCalls(), expected);
        // A refusal has to leave a note in the log, and an accepted key must not.
        EXPECT_EQ(log.mentions("ignored app key"), !c.opens);
        // Removes this case's pop-up before the next one is added.
        info->close(nullptr);
    }
}

TEST(BoxHubTest, PostLabelsAreTheHubsOwnInUtf8) {
    struct Case {
        const BoxHub* hub;
        int code;
        const char* label;
    } cases[] = {{&BoxHub::small(), 2, "认知篇"},
                 {&BoxHub::small(), 5, "1~3岁推荐篇"},
                 {&BoxHub::small(), 6, "1~3去3~6"},
                 {&BoxHub::small(), 7, ""},
                 {&BoxHub::small(), 1, ""},
                 {&BoxHub::big(), 7, "百科馆"},
                 {&BoxHub::big(), 9, "艺术宫"},
                 {&BoxHub::big(), 11, "3~6去1~3"},
                 {&BoxHub::big(), 6, ""}};
    // A code belongs to one hub: 6 has a label in the small hub and gives "" in the big one, and 7
    // is the other way round.
    for (const Case& c : cases)
        EXPECT_EQ(c.hub->labelOf(c.code), c.label) << c.code;
    // Compares addresses, not contents: small() and big() hand out the same object each time, and
    // forType() chooses between those two. Types 6 and 7 stand on either side of the boundary.
    EXPECT_EQ(&BoxHub::forType(6), &BoxHub::small());
    EXPECT_EQ(&BoxHub::forType(7), &BoxHub::big());
    EXPECT_EQ(&BoxHub::small().otherHub(), &BoxHub::big());
}

TEST_F(BoxWidgetTest, ThePostsSendTheirLabelWhenTouched) {
    for (bool big : {false, true}) {
        // Starts each hub on a fresh engine, as startHub() runs it as the first scene.
        restartEngine();
        startHub(big);
        clearCalls();
        tapAt(tagged(BoxTag::POST_MUSIC));
        EXPECT_EQ(javaCalls(), std::vector<std::string>{std::string("MarketJni.sendTDMsg2 \"StopSign_Click\" \"") +
                                                        (big ? "艺术宫" : "童谣篇") + "\""});
        clearCalls();
        tapAt(tagged(BoxTag::POST_OTHER));
        // Only the last call is fixed here; the post may send other calls, such as its label,
        // before it.
        EXPECT_EQ(javaCalls().back(), "MarketJni.openRecommand");
    }
}

TEST_F(BoxWidgetTest, TheAboutScreenShowsTheLinesAndItsButtonsPopAndOpenFeedback) {
    startHub();
    // Remembered to compare by pointer at the end: going back must return to this very controller
    // and not to a new hub.
    lorimat::LMController* hub = current();
    tapAt(tagged(BoxTag::ABOUT));
    settle();
    ASSERT_EQ(currentName(), "BoxLayer4Controller");
    // A missing label gives "(none)", so the comparison fails with a readable text and no null
    // pointer is followed.
    auto text = [&](int tag) {
        auto* label = dynamic_cast<lorimat::LMLabel*>(tagged(tag));
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_EQ(text(BoxLayer4Model::kCopyrightTag), BoxLayer1Controller::copyrightLine());
    EXPECT_EQ(text(BoxLayer4Model::kVersionTag), "v1.0");
    EXPECT_NE(text(BoxLayer4Model::kIntroTag).find("opposites"), std::string::npos);
    // Every line stands inside the design area, the introduction in its box above the copyright.
    for (int tag : {BoxLayer4Model::kCopyrightTag, BoxLayer4Model::kVersionTag, BoxLayer4Model::kIntroTag}) {
        // All four edges are compared with the 1024 by 768 design area, so a line that is too long
        // or placed too low is caught.
        const engine::Rect box = tagged(tag)->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0) << tag;
        EXPECT_GE(box.getMinY(), 0) << tag;
        EXPECT_LE(box.getMaxX(), 1024) << tag;
        EXPECT_LE(box.getMaxY(), 768) << tag;
    }
    EXPECT_GT(tagged(BoxLayer4Model::kIntroTag)->getBoundingBox().getMinY(),
              tagged(BoxLayer4Model::kCopyrightTag)->getBoundingBox().getMaxY());
    clearCalls();
    tapAt(tagged(BoxLayer4Model::kFeedbackTag));
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"MarketJni.openFeedback"});
    // Back pops the About screen, which uncovers the hub that was waiting beneath it.
    tapAt(tagged(BoxLayer4Model::kBackTag));
    settle();
    EXPECT_EQ(current(), hub);
}

TEST(BoxLinkTest, OnlyWebAndMarketLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {{"http://a.example/x", true},
                 {"HTTPS://a.example", true},
                 {"market://details?id=x", true},
                 {"", false},
                 {"http://", false},
                 {"file:///etc/passwd", false},
                 {"intent://x#Intent;end", false},
                 {"javascript:alert(1)", false},
                 {"ahttp://x", false},
                 {"http://a.example/\nx", false}};
    for (const Case& c : cases)
        EXPECT_EQ(BoxLink::isOpenable(c.url), c.openable) << c.url;
}

} // namespace
