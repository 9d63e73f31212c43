// The horizontal/vertical lesson played through injected touches on the sample assets.
#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"
#include "engine/base/Array.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/HorizontalVertical/BlockSprite.h"
#include "game/lessons/HorizontalVertical/HorizontalVerticalController.h"
#include "game/lessons/HorizontalVertical/PandaSprite.h"
#include "game/support/GameFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

// Adds the lesson's prefix: value("move1") reads the point "hv.move1".
engine::Point value(const std::string& name) {
    return LMValue::getPoint("hv." + name);
}
float number(const std::string& name) {
    return LMValue::getFloat("hv." + name);
}

// Holds the helpers that play the lesson by block type and outline tag. Type 1 is the horizontal
// block and type 2 the vertical one; their templates carry the same numbers as tags, a dragged
// copy carries 100 plus the type, and the outlines carry 31 to 36.
class HorizontalVerticalModelTest : public gametest::GameFixture {
protected:
    void SetUp() override { start(); }

    // Kept apart from SetUp so that a test can call restartEngine() and then build the lesson
    // again with the same wait. It also renews model, which would otherwise still point into the
    // old lesson.
    void start() {
        startWith(new HorizontalVerticalController);
        model = static_cast<HorizontalVerticalModel*>(current()->getMediator("horizontalVercalLayer"));
        ASSERT_NE(model, nullptr);
        run(1.0f); // the puffs end: the templates take touches
    }
    BlockSprite* block(int tag) const { return model->block(tag); }
    engine::Node* child(int tag) const { return view()->getChildByTag(tag); }
    engine::Point templatePoint(int type) const { return value("blockPos" + std::to_string(type)); }
    int count() const { return LMSharePre::getInt("hvCount"); }
    // False in two cases: the outline has left the view, or it is still there but no longer in the
    // open list. An open outline need not accept blocks yet; isAccepting() tells that.
    bool isOpen(int tag) const {
        engine::Node* outline = child(tag);
        return outline && model->getOpenOutlines()->containsObject(outline);
    }
    size_t plays(const std::string& path) const {
        std::vector<std::string> all = playedEffects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), path));
    }
    /// Drags a copy of the block type from its template to the point and lets go.
    void dropAt(int type, const engine::Point& at, bool cancel = false) {
        // Each phase of the touch gets a frame of its own, so down, move and up reach the lesson
        // one after the other. The finger jumps to the target in a single move.
        driver->touchDownAt(0, templatePoint(type));
        driver->advance();
        driver->touchMoveAt(0, at);
        driver->advance();
        if (cancel)
            driver->touchCancelAt(0, at);
        else
            driver->touchUpAt(0, at);
        driver->advance();
    }
    // The outline's position is read at the moment of the drop, because each climb shifts the
    // outlines still in the view.
    void dropOn(int type, int outlineTag) { dropAt(type, child(outlineTag)->getPosition()); }
    /// Time for a climb and its fruit to end, and the templates to take touches again.
    void waitForClimb() { run(number("time1") + number("climbTime1") + 1.0f + 0.5f); }
    /// The second block of a level: both of its outlines filled.
    void fillLevel(int level) {
        // Level n owns the outlines 29 + 2n (vertical) and 30 + 2n (horizontal): level 2 gives 33
        // and 34.
        const int vertical = level == 1 ? 31 : level == 2 ? 33 : 35;
        const int horizontal = level == 1 ? 32 : level == 2 ? 34 : 36;
        // The vertical block goes first; the horizontal one completes the pair and so sets off the
        // climb.
        dropOn(2, vertical);
        dropOn(1, horizontal);
    }

    HorizontalVerticalModel* model = nullptr;
};

TEST_F(HorizontalVerticalModelTest, BuildsTheLadderWithItsOutlinesTemplatesAndScenery) {
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(block(tag), nullptr);
        EXPECT_TRUE(block(tag)->isVisible());
        EXPECT_TRUE(block(tag)->getTouched());
        EXPECT_EQ(block(tag)->getType(), tag);
    }
    struct Outline {
        int tag, type;
        bool accepting;
    };
    // Outlines 33 and 34 are built and listed as open but refuse blocks until the first climb has
    // ended, while those of levels 1 and 3 accept from the start.
    for (Outline o : {Outline{31, 2, true}, Outline{32, 1, true}, Outline{33, 2, false}, Outline{34, 1, false},
                      Outline{35, 2, true}, Outline{36, 1, true}}) {
        SCOPED_TRACE(o.tag);
        ASSERT_NE(block(o.tag), nullptr);
        EXPECT_EQ(block(o.tag)->getType(), o.type);
        EXPECT_EQ(block(o.tag)->isAccepting(), o.accepting);
    }
    const engine::Array* open = model->getOpenOutlines();
    ASSERT_EQ(open->count(), 6u);
    // The list order is not the tag order: 32 stands last. It matters because a drop that fits
    // several outlines goes to the first one in this list.
    const int order[] = {31, 33, 34, 35, 36, 32};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<engine::Node*>(open->objectAtIndex(i))->getTag(), order[i]);
    // Grass, ladder, little grass, three times cloud, shadow and fruit, then the outlines.
    EXPECT_EQ(model->getScrolling()->count(), 18u);
    EXPECT_EQ(model->getScrolling()->objectAtIndex(1), child(HorizontalVerticalModel::kLadderTag));
    // Three nodes come first, then three groups of three, so the last fruit sits at 3 + 3 * 3 - 1
    // = 11 and the outlines take 12 to 17.
    EXPECT_EQ(model->getScrolling()->objectAtIndex(11), child(LMValue::getInt("hv.TagFruit3")));
    EXPECT_EQ(child(HorizontalVerticalModel::kPandaTag)->getZOrder(), 5);
    // The stored count starts at 1, not 0: after k placed blocks it reads k + 1.
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(LMSharePre::getBool("sceneSound7"));
    EXPECT_TRUE(played("hv.mp3"));
    EXPECT_TRUE(played("sounds/hv_show.mp3"));
    // The guide hand has come a second after the build and loops.
    ASSERT_NE(child(HorizontalVerticalModel::kGuideHandTag), nullptr);
    EXPECT_EQ(child(HorizontalVerticalModel::kGuideHandTag)->getZOrder(), 999999);
    EXPECT_TRUE(static_cast<lorimat::LMSprite*>(child(HorizontalVerticalModel::kGuideHandTag))->hasImage());
}

TEST_F(HorizontalVerticalModelTest, ADropIsPlacedOnlyOnAnOpenAcceptingOutlineOfItsType) {
    // One row of the table: the block type dragged, the outline it is dropped on, whether level 1
    // is played first, and whether the block should stay there.
    struct Case {
        int type, outline;
        bool afterFirstClimb, placed;
    };
    const Case cases[] = {
        {2, 31, false, true},  {1, 32, false, true},  {1, 31, false, false}, {2, 32, false, false},
        {2, 33, false, false}, {1, 34, false, false}, {2, 35, false, true},  {1, 36, false, true},
        {2, 33, true, true},   {1, 34, true, true},   {1, 33, true, false},  {2, 36, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.outline) + (c.afterFirstClimb ? " after" : ""));
        // Each row gets its own engine and lesson, since a placed block or a climb would change
        // the count, the positions and the accepting outlines for the next row.
        restartEngine();
        start();
        if (c.afterFirstClimb) {
            fillLevel(1);
            waitForClimb();
        }
        // Taken after the optional climb, so it is 1 in the early rows and 3 in the rows that
        // follow level 1.
        const int before = count();
        const engine::Point target = child(c.outline)->getPosition();
        // Drops the sounds of the build and of the first climb, so the exact counts below belong
        // to this one drop.
        clearSounds();
        dropOn(c.type, c.outline);
        EXPECT_EQ(block(100 + c.type), nullptr); // no copy left dragging
        // The block's word is spoken once in each row, whether or not the drop is accepted.
        EXPECT_EQ(plays("hv" + std::to_string(c.type) + ".mp3"), 1u);
        if (c.placed) {
            EXPECT_EQ(count(), before + 1);
            EXPECT_FALSE(isOpen(c.outline));
            // A filled outline leaves the view as well as the open list; a new sprite with the
            // shared placed tag stands in its place.
            EXPECT_EQ(child(c.outline), nullptr);
            EXPECT_EQ(plays("sounds/hv_kuai.mp3"), 1u);
            // The newest member of the scrolling set.
            auto* placed = static_cast<BlockSprite*>(model->getScrolling()->lastObject());
            ASSERT_EQ(placed->getTag(), HorizontalVerticalModel::kPlacedTag);
            // Outline 33 maps to realPos_3. The configured point is used as it stands, with no
            // climb offset added, even in the rows that run after a climb.
            EXPECT_EQ(placed->getPosition(), value("realPos_" + std::to_string(c.outline - 30)));
            EXPECT_EQ(placed->getZOrder(), LMValue::getInt("hv.BLockOrder" + std::to_string(c.outline - 30)));
            // The picture follows the type except for two horizontal outlines: 32 gets
            // realBlock1.png, while 34 and 36 get S2 and S3. The vertical ones share
            // realBlock2.png.
            const std::string filled = c.outline == 34 ? "horizontalVerticalScene/realBlockS2.png"
                                       : c.outline == 36
                                           ? "horizontalVerticalScene/realBlockS3.png"
                                           : "horizontalVerticalScene/realBlock" + std::to_string(c.type) + ".png";
            EXPECT_EQ(placed->getImage(), filled);
            // A placement leaves this flag false and a refused drop leaves it true. The key has to
            // be spelled exactly as here.
            EXPECT_FALSE(LMSharePre::getBool("clouldMove"));
        } else {
            EXPECT_EQ(count(), before);
            EXPECT_TRUE(isOpen(c.outline));
            // A refused drop must leave the outline where it was, not just in the list.
            EXPECT_EQ(child(c.outline)->getPosition(), target);
            EXPECT_EQ(plays("sounds/hv_kuai.mp3"), 0u);
            EXPECT_TRUE(LMSharePre::getBool("clouldMove"));
        }
    }
}

TEST_F(HorizontalVerticalModelTest, OfTwoOverlappingOutlinesTheFirstInListOrderTakesTheCopy) {
    // Outline 35 laid over 31: both fit a vertical block and accept.
    child(35)->setPosition(child(31)->getPosition());
    // Outline 31 comes before 35 in the open list, so it takes the block, which then lands on
    // realPos_1 and not on realPos_5.
    dropOn(2, 31);
    EXPECT_FALSE(isOpen(31));
    EXPECT_TRUE(isOpen(35));
    EXPECT_EQ(block(HorizontalVerticalModel::kPlacedTag)->getPosition(), value("realPos_1"));
}

TEST_F(HorizontalVerticalModelTest, TheTemplateStaysAndReturnsOnEndAndOnCancel) {
    // A cancelled touch has to clean up exactly like a lifted finger, so both endings run through
    // the same checks on the same lesson.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        BlockSprite* source = block(1);
        driver->touchDownAt(0, templatePoint(1));
        driver->advance();
        // The touched template rises to 99 and its copy to 101, so the copy is drawn above the
        // template it came from.
        EXPECT_EQ(source->getZOrder(), 99);
        ASSERT_NE(block(101), nullptr);
        EXPECT_EQ(block(101)->getZOrder(), 101);
        // The store holds the tag of the copy, 100 + 1, not the type of the template.
        EXPECT_EQ(LMSharePre::getInt("blockType"), 101);
        driver->touchMoveAt(0, {300, 600});
        driver->advance();
        EXPECT_EQ(block(101)->getPosition(), engine::Point(300, 600));
        // The copy alone follows the finger; the template stays at its configured point.
        EXPECT_EQ(source->getPosition(), templatePoint(1));
        if (cancel)
            driver->touchCancelAt(0, {300, 600});
        else
            driver->touchUpAt(0, {300, 600});
        driver->advance();
        EXPECT_EQ(source->getPosition(), templatePoint(1));
        EXPECT_EQ(block(101), nullptr);
    }
    // The first touch ended the guide for good.
    EXPECT_FALSE(child(HorizontalVerticalModel::kGuideHandTag)->isVisible());
    run(8.0f);
    EXPECT_FALSE(child(HorizontalVerticalModel::kGuideHandTag)->isVisible());
}

TEST_F(HorizontalVerticalModelTest, ATemplateTouchedBeforeTheGuideHandLeavesItToComeAndLoopTillTheNextTouch) {
    // SetUp has already run the full second in which the guide hand appears, so the lesson is
    // built again here without that wait.
    restartEngine();
    startWith(new HorizontalVerticalController);
    model = static_cast<HorizontalVerticalModel*>(current()->getMediator("horizontalVercalLayer"));
    ASSERT_NE(model, nullptr);
    // The puffs have ended, the guide's second has not.
    for (int frame = 0; frame < 60 && !block(1)->getTouched(); ++frame)
        driver->advance();
    ASSERT_TRUE(block(1)->getTouched());
    // The rest of the test depends on this moment: the templates take touches but the hand does
    // not exist yet.
    ASSERT_EQ(child(HorizontalVerticalModel::kGuideHandTag), nullptr);
    // Dropped away from the outlines, so the touch changes nothing but the template's state. It
    // comes too early to end the guide.
    dropAt(1, {300, 600});

    run(1.0f);
    engine::Node* hand = child(HorizontalVerticalModel::kGuideHandTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    // Two rounds of its loop later it still moves.
    run(2 * (number("guide1T") + number("guide1Delay") + number("guide2T") + number("guide2Delay")));
    EXPECT_TRUE(hand->isVisible());
    EXPECT_GT(hand->numberOfRunningActions(), 0u);

    // With the hand now on the screen, the next touch of a template both hides it and stops its
    // actions.
    dropAt(2, {300, 600});
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
}

TEST_F(HorizontalVerticalModelTest, TheLevelsFollowTheCountOfPlacedBlocksWhicheverOutlinesTookThem) {
    // Level 1 and level 3 outlines take the first pair: the first climb.
    dropOn(2, 31);
    // The count goes from 1 to 3 with these two blocks, and that starts climb 1 although outline
    // 36 belongs to the last pair.
    dropOn(1, 36);
    EXPECT_EQ(LMSharePre::getInt("leveType"), 1);
    waitForClimb();
    // The fourth block starts level 2, its outlines 33 and 34 still open.
    dropOn(2, 35);
    EXPECT_EQ(count(), 4);
    dropOn(1, 32);
    // The count has reached 5, so this is climb 2, even though neither outline of the second pair
    // has been filled.
    EXPECT_EQ(LMSharePre::getInt("leveType"), 2);
    EXPECT_EQ(count(), 5);
    EXPECT_TRUE(isOpen(33));
    EXPECT_TRUE(isOpen(34));
    // The templates refuse touches while the panda climbs, so no further block can be placed
    // before the climb ends.
    EXPECT_FALSE(block(1)->getTouched());
}

TEST_F(HorizontalVerticalModelTest, SixDropsGiveThreeClimbsAndTheFinaleRestartsTheLesson) {
    // Start positions by node, taken before the first drop. Blocks placed later are not in the
    // map, so the comparison covers the nodes of the build.
    std::map<engine::Node*, engine::Point> scenery;
    const engine::Array* scrolling = model->getScrolling();
    for (size_t i = 0; i < scrolling->count(); ++i) {
        auto* node = static_cast<engine::Node*>(scrolling->objectAtIndex(i));
        scenery[node] = node->getPosition();
    }
    auto* panda = model->panda();
    engine::Point pandaAt = panda->getPosition();
    engine::Point sceneryShift;
    // The panda has one extra move before the first climb, so its sum starts with move1. After
    // level 2 it stands at its start plus move1, climbMove1 and climbMove2.
    engine::Point pandaShift = value("move1");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const int fruitTag = LMValue::getInt("hv.TagFruit" + std::to_string(level));
        const int shadowTag = LMValue::getInt("hv.Tagshadow" + std::to_string(level));
        engine::Node* fruit = child(fruitTag);
        ASSERT_NE(fruit, nullptr);
        // The climb takes the fruit out of the view, but its position is read afterwards, so the
        // test holds a reference until then.
        fruit->retain();
        const float fruitX = fruit->getPositionX();
        clearSounds();
        fillLevel(level);
        EXPECT_EQ(LMSharePre::getInt("leveType"), level);
        // Two blocks a level on top of the starting 1: 3, 5 and 7.
        EXPECT_EQ(count(), 2 * level + 1);
        EXPECT_FALSE(block(1)->getTouched());
        EXPECT_FALSE(panda->getTouched());
        // At level 1 the climb sound has not played yet when the second block lands, since the
        // panda first makes its extra move. On the later levels it plays at once.
        EXPECT_EQ(plays("sounds/hv_climb.mp3"), level == 1 ? 0u : 1u);
        const std::string l = std::to_string(level);
        sceneryShift = sceneryShift + value("reclimbMove" + l);
        pandaShift = pandaShift + value("climbMove" + l);

        waitForClimb();
        EXPECT_TRUE(played("sounds/hv_climb.mp3"));
        EXPECT_TRUE(played("sounds/hv_catchToy.mp3"));
        EXPECT_EQ(child(fruitTag), nullptr);
        EXPECT_EQ(child(shadowTag), nullptr);
        // The fruit ends two steps of resetFruitX1 further along x: with a value of 10 it would
        // finish 20 from where it began.
        EXPECT_FLOAT_EQ(fruit->getPositionX(), fruitX + 2 * LMValue::getInt("hv.resetFruitX1"));
        fruit->release();
        // After the third climb the finale takes over and removes the templates, so the checks for
        // the next level do not apply.
        if (level < 3) {
            EXPECT_TRUE(block(1)->getTouched());
            EXPECT_TRUE(block(2)->getTouched());
            EXPECT_EQ(panda->getPosition(), pandaAt + pandaShift);
            // Every node still in the view moved by the sum of the climbs' offsets.
            for (const auto& [node, from] : scenery) {
                // Nodes without a parent have left the view, such as filled outlines and caught
                // fruit, and no longer scroll.
                if (!node->getParent()) continue;
                EXPECT_EQ(node->getPosition(), from + sceneryShift) << node->getTag();
            }
            // The outlines left accept blocks.
            for (size_t i = 0; i < model->getOpenOutlines()->count(); ++i)
                EXPECT_TRUE(static_cast<BlockSprite*>(model->getOpenOutlines()->objectAtIndex(i))->isAccepting());
        }
    }
    // The finale: templates, words, ladder and cloud 3 go; the big panda; six toys with sparkles.
    run(number("overPandaT") + number("pandaMT") + number("toyMT") + 0.2f);
    for (int tag : {1, 2, 51, 52, 53, 54})
        EXPECT_EQ(child(tag), nullptr) << tag;
    EXPECT_FLOAT_EQ(panda->getScale(), number("pandaS"));
    EXPECT_TRUE(played("sounds/hv_bigPanda.mp3"));
    // One sound for each toy, counted over the whole finale so far.
    EXPECT_EQ(plays("sounds/hv_toyli.mp3"), 6u);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        engine::Node* toy = child(60 + i);
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(toy->getZOrder(), 10);
        EXPECT_EQ(toy->getPosition(), value("toyPos" + std::to_string(i)));
        // The sparkle has to be the toy's single child, so that it belongs to the toy and is not
        // added twice.
        ASSERT_EQ(toy->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(toy->getChildren().front()), nullptr);
    }

    // The restart comes by itself after its delay: no title, the textures kept.
    engine::Texture2D* ladder =
        engine::TextureCache::getInstance()->getTextureForKey("horizontalVerticalScene/ladder.png");
    ASSERT_NE(ladder, nullptr);
    // The reference keeps the texture's address from being reused. Otherwise a reloaded ladder
    // could land at the same address and pass the comparison below.
    ladder->retain();
    lorimat::LMController* finale = current();
    clearSounds();
    run(number("restartT") + 1.5f);
    EXPECT_NE(current(), finale);
    EXPECT_EQ(currentName(), "HorizontalVerticalController");
    EXPECT_FALSE(played("hv.mp3"));
    EXPECT_EQ(plays("sounds/btn_click.mp3"), 1u);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("horizontalVerticalScene/ladder.png"), ladder);
    ladder->release();
    // The restart built a new controller, so the old model pointer must be replaced before it is
    // used again.
    model = static_cast<HorizontalVerticalModel*>(current()->getMediator("horizontalVercalLayer"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(model->getOpenOutlines()->count(), 6u);
}

// Adds the way to the moment the finale begins; the tests on it then act in the short time in
// which the templates still take touches.
class HorizontalVerticalFinaleTest : public HorizontalVerticalModelTest {
protected:
    /// Plays the three levels; the last fruit has gone and the panda starts its show.
    void playToTheFinale() {
        for (int level = 1; level <= 3; ++level) {
            fillLevel(level);
            // Not after level 3: a fixed wait there could run past the start of the show that the
            // tests need to catch.
            if (level < 3) waitForClimb();
        }
        // Stops in the first frame without the last fruit, with a limit of 600 frames, or ten
        // seconds. The assertion after the loop tells the two ends apart.
        for (int frame = 0; frame < 600 && child(LMValue::getInt("hv.TagFruit3")); ++frame)
            driver->advance();
        ASSERT_EQ(child(LMValue::getInt("hv.TagFruit3")), nullptr);
        ASSERT_TRUE(block(1)->getTouched()); // usable again for the show's first second
    }
};

TEST_F(HorizontalVerticalFinaleTest, ADragUnderWayWhenTheFinaleStartsLosesItsCopy) {
    playToTheFinale();
    driver->touchDownAt(0, templatePoint(1));
    driver->advance();
    ASSERT_NE(block(101), nullptr);
    // The finger keeps moving through the removal of the templates and the copy, and lifts afterwards.
    for (int frame = 0; frame < 90; ++frame) {
        // Ninety frames are 1.5 s, longer than the second in which the templates remain, so the
        // move goes on after the dragged copy has been removed. The x value runs from 300 to 389.
        driver->touchMoveAt(0, {300.0f + frame, 500});
        driver->advance();
    }
    EXPECT_EQ(block(1), nullptr);
    EXPECT_EQ(block(101), nullptr);
    driver->touchUpAt(0, {400, 500});
    driver->advance();
    // The starting 1 plus the six placed blocks: the interrupted drag added nothing.
    EXPECT_EQ(count(), 7);
    EXPECT_EQ(block(101), nullptr);
    // The show must go on despite the lost drag, which the first toy proves.
    run(3.0f);
    EXPECT_NE(child(61), nullptr);
}

TEST_F(HorizontalVerticalFinaleTest, TheFinaleRestartsOnceWhenRestartIsPressedAsItsDelayEnds) {
    // The press lands in each frame around the end of the delay, one run each.
    for (long offset = -2; offset <= 1; ++offset) {
        SCOPED_TRACE(offset);
        // The first round uses the lesson that SetUp has built; the others need a new one, because
        // the round before ended in a restart.
        if (offset > -2) {
            restartEngine();
            start();
        }
        playToTheFinale();
        // The first toy's frame is taken as the start of the restart delay.
        for (int frame = 0; frame < 400 && !child(61); ++frame)
            driver->advance();
        ASSERT_NE(child(61), nullptr);
        // In frames: with the toy at frame 1000 and a restartT of 5 s the delay ends at 1300, so
        // an offset of -2 presses the button at 1298.
        const long delayEnds = static_cast<long>(driver->frame()) + static_cast<long>(number("restartT") * 60);
        while (static_cast<long>(driver->frame()) < delayEnds + offset)
            driver->advance();
        clearSounds();
        driver->tapAt(LMValue::getPoint("button.btn_setRes"));
        driver->advance(3);
        settle();
        // A press and an expired delay that both restarted the lesson would click twice.
        EXPECT_EQ(plays("sounds/btn_click.mp3"), 1u);
        EXPECT_EQ(currentName(), "HorizontalVerticalController");
        EXPECT_TRUE(LMSharePre::getBool("hvSound"));
    }
}

TEST_F(HorizontalVerticalModelTest, APandaTapWavesOnceAndTheWordButtonsSpeak) {
    PandaSprite* panda = model->panda();
    driver->tapAt(panda->getPosition());
    driver->advance();
    EXPECT_EQ(panda->numberOfRunningActions(), 1u);
    driver->tapAt(panda->getPosition());
    driver->advance();
    // A second tap during the wave must not add another action beside the first.
    EXPECT_EQ(panda->numberOfRunningActions(), 1u);
    // The wave has to be over by now, with the panda back on its resting picture and at its
    // configured point.
    run(2.0f);
    EXPECT_EQ(panda->getImage(), "horizontalVerticalScene/panda.plist@panda.png");
    EXPECT_EQ(panda->getPosition(), value("panda"));

    clearSounds();
    driver->tapAt(child(HorizontalVerticalModel::kWord2Tag)->getPosition());
    driver->advance();
    // The whole list is compared, so the order counts as well: first the click, then the word, and
    // nothing else.
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"sounds/btn_click.mp3", "hv2.mp3"}));
    EXPECT_EQ(block(2)->numberOfRunningActions(), 1u);
}

} // namespace
