/*
 * Drags and taps the menu's carousel of nine cards and checks where the cards end up and which
 * lesson opens. openMenu starts the menu, drag plays a list of touch points, and carousel reads
 * the cards back in slot order to be compared with an expected row. Two tables of cases cover
 * wrapping at the ends and the border between a tap and a drag. The remaining tests cover touches
 * that must be ignored and the layout that is kept across a visit to a lesson.
 */
#include "game/support/GameFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/platform/UserDefault.h"
#include "framework/core/LMController.h"
#include "framework/resource/LMSound.h"
#include "framework/view/LMView.h"
#include "game/menu/WelcomModel.h"
#include "game/menu/WelcomeController.h"

#include <string>
#include <vector>

using gametest::GameFixture;

namespace {

// Sample pack: welcome.listPosX 170, hengPadding 280, listPosY 340, welcomerect (0, 150, 1024, 390),
// welcome_range1 = welcome_range2 = 280, heng 1200.
const float kStartX = 170, kStep = 280, kRowY = 340, kHeng = 1200;
const engine::Point kHome(64, 704);

// Positions are compared exactly; the values used here are whole numbers, which a float holds
// without rounding.
struct Card {
    int tag;
    float x, y;
    bool operator==(const Card& o) const { return tag == o.tag && x == o.x && y == o.y; }
};

void PrintTo(const Card& card, std::ostream* out) {
    *out << "{" << card.tag << ", " << card.x << ", " << card.y << "}";
}

// The expected carousel: the tags in slot order, one step apart. Nine tags from -850 end at -850 +
// 8 * 280 = 1390.
std::vector<Card> row(const std::vector<int>& tags, float firstX) {
    std::vector<Card> cards;
    for (size_t i = 0; i < tags.size(); ++i)
        cards.push_back({tags[i], firstX + kStep * i, kRowY});
    return cards;
}

const std::vector<int> kDefaultOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};

class WelcomeMenuTest : public GameFixture {
protected:
    void openMenu() { startWith(new WelcomeController); }
    WelcomModel* menu() const { return dynamic_cast<WelcomModel*>(current()->getMediator("welcomeLayer")); }
    std::vector<Card> carousel() const {
        std::vector<Card> cards;
        WelcomModel* model = menu();
        // An empty result makes the comparison in the test fail instead of crashing when the menu
        // is not the current screen.
        if (!model) return cards;
        for (engine::Ref* object : *model->getCards()) {
            auto* node = static_cast<engine::Node*>(object);
            cards.push_back({node->getTag(), node->getPositionX(), node->getPositionY()});
        }
        return cards;
    }
};

TEST_F(WelcomeMenuTest, AFreshMenuShowsTheDefaultRowAndPlaysItsMusic) {
    openMenu();
    EXPECT_EQ(carousel(), row(kDefaultOrder, kStartX));
    EXPECT_EQ(audio->musicPath(), "sounds/welBg.mp3");
    EXPECT_TRUE(audio->isMusicLooping());
    EXPECT_EQ(WelcomeController::kEffectCount, 95);
    for (int i = 0; i < WelcomeController::kEffectCount; ++i)
        EXPECT_TRUE(lorimat::LMSound::getInstance()->existEffect(WelcomeController::kEffects[i]));
}

// The default row runs from 170 to 2410. For "right10" the first card comes to 180, which is above
// 0, so the last card moves to the front at 180 - 280 = -100.
struct WrapCase {
    const char* name;
    std::vector<float> moveXs; ///< x of each move event after the touch down at x 512
    std::vector<int> order;
    float firstX;
};

// Each move event wraps end cards until the row reaches from x <= 0 to x >= heng again, however far it went.
const WrapCase kWraps[] = {
    {"right10", {522}, {8, 0, 1, 2, 3, 4, 5, 6, 7}, -100},
    {"left200", {312}, kDefaultOrder, -30},
    {"left200ThenLeft1100", {312, -788}, {1, 2, 3, 4, 5, 6, 7, 8, 0}, -850},
    {"flingLeft2600", {-2088}, {5, 6, 7, 8, 0, 1, 2, 3, 4}, -1030},
    {"flingRight1500", {2012}, {3, 4, 5, 6, 7, 8, 0, 1, 2}, -10},
    {"rightThenBack", {522, 512}, {8, 0, 1, 2, 3, 4, 5, 6, 7}, -110},
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class WelcomeWrapTest : public WelcomeMenuTest, public ::testing::WithParamInterface<WrapCase> {};

// "flingLeft2600" moves the row to -2430 up to -190. Five cards go from the front to the end until
// the last stands at 1210, past 1200, which leaves card 5 first at -1030. "rightThenBack" keeps
// its wrapped order, since -110 up to 2130 still covers the whole range.
TEST_P(WelcomeWrapTest, DragsWrapTheCarouselToExactPositions) {
    const WrapCase& c = GetParam();
    openMenu();
    std::vector<engine::Point> points = {{512, 250}};
    for (float x : c.moveXs)
        points.push_back({x, 250});
    drag(points);
    std::vector<Card> cards = carousel();
    EXPECT_EQ(cards, row(c.order, c.firstX));
    ASSERT_EQ(cards.size(), 9u);
    // The rule behind all the cases: the row has no gap at either end of the range from 0 to heng.
    EXPECT_LE(cards.front().x, 0);
    EXPECT_GE(cards.back().x, kHeng);
    // The drag starts within the x span of card 1, but must not open it.
    EXPECT_EQ(currentName(), "WelcomeController");
}

INSTANTIATE_TEST_SUITE_P(Table, WelcomeWrapTest, ::testing::ValuesIn(kWraps),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    std::vector<float> steps; ///< dx of each move event
    bool opens;
};

// A move step of one point or more makes the touch a drag for good; smaller steps keep it a tap.
const TapCase kTaps[] = {
    {"still", {}, true},          {"halfSteps", {0.5f, 0.4f}, true}, {"justUnder", {0.99f}, true},
    {"backwards", {-0.5f}, true}, {"onePoint", {1.0f}, false},       {"outAndBack", {1.0f, -1.0f}, false},
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class WelcomeTapTest : public WelcomeMenuTest, public ::testing::WithParamInterface<TapCase> {};

// "outAndBack" ends where it began and still opens nothing: the single step of one point decides,
// not the final distance.
TEST_P(WelcomeTapTest, OnlyATouchThatDidNotMoveOpensItsCard) {
    const TapCase& c = GetParam();
    openMenu();
    // Card 1 (the magic lamp) stands at x 450.
    std::vector<engine::Point> points = {{450, 340}};
    // Steps add up from the last point, unlike the wrap cases, which give absolute x values.
    for (float dx : c.steps)
        points.push_back({points.back().x + dx, 340});
    drag(points);
    settle();
    EXPECT_EQ(currentName(), c.opens ? "MagicLampController" : "WelcomeController");
    if (c.opens) {
        EXPECT_EQ(audio->musicPath(), "sounds/sceneBg.mp3");
        // Opening a lesson also unloads the menu's scroll sound.
        EXPECT_EQ(audio->loadedEffects().count("sounds/page_scroll.mp3"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WelcomeTapTest, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(WelcomeMenuTest, ATouchStartingOutsideTheRectangleDoesNothing) {
    openMenu();
    clearSounds();
    // The rectangle ends at y 150 + 390 = 540, so 600 is above it. The touch lifts on card 1 and
    // still does nothing, as the starting point decides.
    drag({{450, 600}, {300, 600}, {450, 340}});
    settle();
    EXPECT_EQ(carousel(), row(kDefaultOrder, kStartX));
    EXPECT_EQ(currentName(), "WelcomeController");
    EXPECT_FALSE(played("sounds/page_scroll.mp3"));
}

TEST_F(WelcomeMenuTest, TheLayoutComesBackAfterALessonAndHome) {
    openMenu();
    // The same moves as "left200ThenLeft1100": one card wraps, so the layout differs from the
    // default in both order and position.
    drag({{512, 250}, {312, 250}, {-788, 250}});
    std::vector<Card> left = carousel();
    ASSERT_EQ(left, row({1, 2, 3, 4, 5, 6, 7, 8, 0}, -850));
    // Card 5 (thick/thin) now stands at x 270.
    driver->tapAt({270, 340});
    settle();
    ASSERT_EQ(currentName(), "ThickThinController");
    // Set on the way out to the lesson; the new menu takes its layout from the store because of
    // it.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("savePos"));

    driver->tapAt(kHome);
    settle();
    ASSERT_EQ(currentName(), "WelcomeController");
    EXPECT_EQ(carousel(), left);
    EXPECT_EQ(audio->musicPath(), "sounds/welBg.mp3");
}

TEST_F(WelcomeMenuTest, OnlyTheFirstOfOverlappingCardsOpensOnce) {
    openMenu();
    // Slot 1 over slot 0: card 0 spans x 50..290, card 1 now 150..390.
    static_cast<engine::Node*>(menu()->getCards()->objectAtIndex(1))->setPositionX(kStartX + 100);
    // Must exist before the tap in order to catch its log lines.
    engine::LogCapture log;
    // X 220 lies in both spans. The log shows that card 1 was not even handled, and the unchanged
    // controller after settling shows that nothing opened later.
    driver->tapAt({220, 340});
    driver->advance();
    lorimat::LMController* opened = current();
    EXPECT_EQ(currentName(), "EatController");
    EXPECT_TRUE(log.contains("show my type 0"));
    EXPECT_FALSE(log.contains("show my type 1"));
    settle();
    EXPECT_EQ(current(), opened);
}

TEST_F(WelcomeMenuTest, TouchesAfterATapAreIgnored) {
    openMenu();
    WelcomModel* model = menu();
    // The call below switches to the lesson, so a reference is held to look at the old menu's view
    // afterwards.
    model->retain();
    model->clickOrMove(model->getCards(), {450, 340});
    lorimat::LMController* opened = current();
    EXPECT_FALSE(model->getView()->isLayerTouchEnabled());
    model->release();
    // Where card 2 stood, at 170 + 2 * 280. If the old menu still listened, another lesson would
    // open.
    driver->tapAt({730, 340});
    settle();
    EXPECT_EQ(current(), opened);
    EXPECT_EQ(currentName(), "MagicLampController");
}

} // namespace
