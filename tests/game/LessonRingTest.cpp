/*
 * Opens the nine lessons and checks the navigation bar they share, their spoken titles, their
 * drawing order and their advert settings. Tests start a lesson by its index in LessonTable, tap
 * the bar at fixed points, let the switch settle and look at the current controller. Flags in
 * LMSharePre carry state between scenes: a latch per lesson that is true while navigation is open,
 * and an intro flag that is true once the title has been spoken. Tests that go through several
 * lessons restart the engine between them.
 */
#include "game/support/GameFixture.h"

#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/common/LessonModel.h"
#include "game/common/LessonTable.h"
#include "game/menu/WelcomeController.h"

using gametest::GameFixture;
using lorimat::LMSharePre;

namespace {

// Centres of four of the bar's buttons on the 1024 x 768 design, with y growing upwards. The bar
// has five; the fifth is not tapped here.
const engine::Point kHome(64, 704), kRestart(168, 704), kPrevious(64, 64), kNext(960, 64);

struct RingRow {
    int index;
    const char* name;
    const char* previous;
    const char* next;
};

// The ring closes: after index 8 comes index 0. The names are written out and not taken from
// LessonTable, so a changed order in the table makes the test fail.
const RingRow kRing[] = {
    {0, "EatController", "ShortLongController", "MagicLampController"},
    {1, "MagicLampController", "EatController", "WidthNarrowController"},
    {2, "WidthNarrowController", "MagicLampController", "HorizontalVerticalController"},
    {3, "HorizontalVerticalController", "WidthNarrowController", "StraightCurveController"},
    {4, "StraightCurveController", "HorizontalVerticalController", "ThickThinController"},
    {5, "ThickThinController", "StraightCurveController", "NewOldController"},
    {6, "NewOldController", "ThickThinController", "DeIncreaseController"},
    {7, "DeIncreaseController", "NewOldController", "ShortLongController"},
    {8, "ShortLongController", "DeIncreaseController", "EatController"},
};

// The test library finds this by argument type, so it must stay in the namespace of RingRow.
// Failures then show the lesson's name.
void PrintTo(const RingRow& row, std::ostream* out) {
    *out << row.name;
}

class LessonRingTest : public GameFixture, public ::testing::WithParamInterface<RingRow> {};

// Each lesson's bar leads along the ring and home; restart makes a new controller of the same lesson.
TEST_P(LessonRingTest, ButtonsLeadToTheRingNeighboursHomeAndTheSameLesson) {
    const RingRow& row = GetParam();
    startWith(LessonTable::newController(row.index));
    ASSERT_EQ(currentName(), row.name);
    // True means open: no navigation has used the latch yet.
    EXPECT_TRUE(LMSharePre::getBool(LessonTable::get(row.index).latchKey));

    driver->tapAt(kNext);
    settle();
    EXPECT_EQ(currentName(), row.next);

    // Tapped in the neighbouring lesson, so it checks that the neighbour's previous button leads
    // back here, and leaves the test in its own lesson for the restart.
    driver->tapAt(kPrevious);
    settle();
    EXPECT_EQ(currentName(), row.name);

    lorimat::LMController* before = current();
    driver->tapAt(kRestart);
    settle();
    EXPECT_EQ(currentName(), row.name);
    EXPECT_NE(current(), before);

    driver->tapAt(kHome);
    settle();
    EXPECT_EQ(currentName(), "WelcomeController");
}

// The controller name becomes part of the test name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(AllNine, LessonRingTest, ::testing::ValuesIn(kRing),
                         [](const ::testing::TestParamInfo<RingRow>& info) { return std::string(info.param.name); });

class LessonShellTest : public GameFixture {
protected:
    // A lesson without a mediator name has its view as the shell; for the others the shell is a
    // mediator of the current controller. Gives null when the object is of another type, so
    // callers check it first.
    LessonShell* shellOf(int index) {
        const LessonInfo& info = LessonTable::get(index);
        if (!info.mediatorName) return dynamic_cast<LessonShell*>(view());
        return dynamic_cast<LessonShell*>(current()->getMediator(info.mediatorName));
    }
    // The id of the first playing effect with this path, or 0 when there is none; callers assert
    // that it is not 0.
    unsigned playingId(const std::string& path) const {
        for (const auto& entry : audio->playingEffects())
            if (entry.second.path == path) return entry.first;
        return 0;
    }
};

TEST_F(LessonShellTest, ADoubleTapOnNextSwitchesOnce) {
    startWith(LessonTable::newController(7));
    driver->tapAt(kNext);
    // No frame runs between the two taps, so both arrive before the switch can be drawn.
    driver->tapAt(kNext);
    driver->advance();
    lorimat::LMController* next = current();
    EXPECT_EQ(currentName(), "ShortLongController");
    settle();
    // Comparing the controllers, not just their names, also rules out a second switch to the same
    // lesson.
    EXPECT_EQ(current(), next);
}

// The second tap of a quick double tap lands on the next scene's bar, whose latch is fresh: still one switch.
// Taps after the buttons' disable time move on again.
TEST_F(LessonShellTest, TwoTapsWithinTheSwitchMoveOneLesson) {
    for (engine::Point button : {kNext, kPrevious}) {
        startWith(LessonTable::newController(7));
        driver->tapAt(button);
        // Two frames bring the next scene in, while its buttons are still within their disable
        // time.
        driver->advance(2);
        const std::string first = currentName();
        driver->tapAt(button);
        settle();
        EXPECT_EQ(currentName(), first) << button.x;
        // From lesson 7, next leads to 8 and previous to 6. The latch there is still open, so it
        // was the buttons' pause that swallowed the second tap.
        EXPECT_TRUE(LMSharePre::getBool(LessonTable::get(button.x == kNext.x ? 8 : 6).latchKey));

        // Once settled the pause is over, and the same button moves on.
        driver->tapAt(button);
        settle();
        EXPECT_NE(currentName(), first) << button.x;
        restartEngine();
    }
}

// The latch, not the button's pause, keeps the second tap out: it stays closed however late the tap comes.
TEST_F(LessonShellTest, TheLatchLetsOnlyTheFirstNavigationThrough) {
    startWith(LessonTable::newController(2));
    LessonShell* shell = shellOf(2);
    ASSERT_NE(shell, nullptr);
    // Called directly, without a tap, so the buttons' pause plays no part. The first call closes
    // the latch and the three after it must change nothing.
    shell->nextScene();
    lorimat::LMController* next = current();
    shell->nextScene();
    shell->preScene();
    shell->backHomeScene();
    EXPECT_EQ(current(), next);
    EXPECT_FALSE(LMSharePre::getBool("sceneSound6"));
    EXPECT_FALSE(shell->sceneSound());
}

TEST_F(LessonShellTest, RestartKeepsTheTexturesAndSkipsTheTitle) {
    startWith(LessonTable::newController(6));
    const std::string background = LessonTable::get(6).background;
    EXPECT_TRUE(played("no.mp3"));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(background);
    ASSERT_NE(texture, nullptr);
    // Keeps the texture alive through the restart. Otherwise it could be freed and a new one
    // loaded at the same address, and the comparison below would prove nothing.
    texture->retain();
    // From here on, played reports only what the restart itself causes.
    clearSounds();

    driver->tapAt(kRestart);
    settle();
    EXPECT_EQ(currentName(), "NewOldController");
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(background), texture);
    EXPECT_TRUE(played("sounds/btn_click.mp3"));
    EXPECT_FALSE(played("no.mp3"));
    // Still set after the restart, which is why the title was skipped.
    EXPECT_TRUE(LMSharePre::getBool("noSound"));
    texture->release();

    // Leaving by next clears the intro flag, so coming back speaks the title again.
    driver->tapAt(kNext);
    settle();
    EXPECT_FALSE(LMSharePre::getBool("noSound"));
    clearSounds();
    driver->tapAt(kPrevious);
    settle();
    EXPECT_EQ(currentName(), "NewOldController");
    EXPECT_TRUE(played("no.mp3"));
}

TEST_F(LessonShellTest, HomeLeavesPlayingEffectsAlonePreviousAndNextStopThem) {
    struct Case {
        engine::Point button;
        bool titleStillPlays;
    } cases[] = {{kHome, true}, {kNext, false}, {kPrevious, false}};
    for (const Case& c : cases) {
        startWith(LessonTable::newController(7));
        // The id names this one playback, so a later start of the same sound cannot be taken for
        // it.
        unsigned title = playingId("de_increase.mp3");
        ASSERT_NE(title, 0u);
        driver->tapAt(c.button);
        settle();
        EXPECT_EQ(audio->isEffectPlaying(title), c.titleStillPlays) << c.button.x << "," << c.button.y;
        restartEngine();
        // The home case ends with the title still playing, so it is stopped before the next case.
        audio->stopAllEffects();
    }
}

TEST_F(LessonShellTest, AFirstEntrySpeaksTheTitleAndEveryBarSetsItsLatch) {
    boot();
    for (int index = 0; index < LessonTable::Count; ++index) {
        const LessonInfo& info = LessonTable::get(index);
        // Makes sure this really is a first entry: with the flag set, the title would be skipped.
        EXPECT_FALSE(LMSharePre::getBool(info.introFlag)) << info.introFlag;
        clearSounds();
        restartEngine();
        startWith(LessonTable::newController(index));
        EXPECT_TRUE(played(info.introVoice)) << info.controllerName;
        EXPECT_TRUE(LMSharePre::getBool(info.latchKey)) << info.latchKey;
    }
}

// The straight/curve view builds its bar before the controller adds the background: the bar must still draw
// on top.
TEST_F(LessonShellTest, EveryBarDrawsAboveItsBackground) {
    for (int index = 0; index < LessonTable::Count; ++index) {
        const LessonInfo& info = LessonTable::get(index);
        restartEngine();
        startWith(LessonTable::newController(index));
        // Children in drawing order.
        int background = -1;
        std::vector<int> buttons;
        const std::vector<engine::Node*>& children = view()->getChildren();
        for (int at = 0; at < static_cast<int>(children.size()); ++at) {
            auto* sprite = dynamic_cast<lorimat::LMSprite*>(children[at]);
            // If more than one sprite shows the background image, the last one counts, which is
            // the strictest choice for the check below.
            if (sprite && sprite->getImage() == info.background) background = at;
            // The bar's buttons; a lesson's word buttons are buttons too.
            auto* button = dynamic_cast<lorimat::LMButton*>(children[at]);
            // True only for image paths that begin with "button/"; that prefix tells the bar's
            // buttons from a lesson's word buttons.
            if (button && button->getImage().rfind("button/", 0) == 0) buttons.push_back(at);
        }
        ASSERT_GE(background, 0) << info.controllerName;
        EXPECT_EQ(buttons.size(), 5u) << info.controllerName;
        for (int at : buttons)
            EXPECT_GT(at, background) << info.controllerName;
    }
}

// Expected advert layout and size, first for a big design and then for a smaller one.
struct AdRow {
    const char* name;
    int bigLayout, bigSize, smallLayout, smallSize;
};

const AdRow kAdRules[] = {
    {"EatController", 2, 1, 0, 1},           {"MagicLampController", 2, 1, 2, 0},
    {"WidthNarrowController", 2, 1, 0, 1},   {"HorizontalVerticalController", 5, 1, 0, 1},
    {"StraightCurveController", 2, 1, 2, 0}, {"ThickThinController", 2, 1, 2, 0},
    {"NewOldController", 2, 1, 2, 0},        {"DeIncreaseController", 2, 1, 0, 1},
    {"ShortLongController", 2, 1, 2, 0},     {"WelcomeController", 2, 1, 0, 1},
};

// 1024 x 768 is big; one point less is not.
TEST_F(LessonShellTest, AdRulesAtTheBigDesignEdge) {
    boot();
    // Big must come first: it uses the values loaded at boot, and the load for the second pass
    // replaces them with nothing to bring them back.
    for (bool big : {true, false}) {
        if (!big) lorimat::LMValue::getInstance()->load(std::string(LM_TEST_DATA_DIR) + "/game/design1023.xml");
        ASSERT_EQ(lorimat::LMValue::getInt("BaseWidth"), big ? 1024 : 1023);
        for (const AdRow& row : kAdRules) {
            // Fetched by name and asked without running its scene; the release below gives back
            // the reference held here.
            lorimat::LMController* controller = lorimat::LMDirector::getInstance()->getController(row.name);
            ASSERT_NE(controller, nullptr) << row.name;
            EXPECT_EQ(controller->getAdLayout(), big ? row.bigLayout : row.smallLayout) << row.name << " " << big;
            EXPECT_EQ(controller->getAdSize(), big ? row.bigSize : row.smallSize) << row.name << " " << big;
            controller->release();
        }
    }
}

} // namespace
