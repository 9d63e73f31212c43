// The wide/narrow lesson played through injected touches on the sample assets.
#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

#include "engine/textures/SpriteFrame.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/WidthNarrow/DoorSprite.h"
#include "game/lessons/WidthNarrow/FoodSprite.h"
#include "game/lessons/WidthNarrow/WidthNarrowController.h"
#include "game/support/GameFixture.h"

#include <algorithm>

using lorimat::LMSharePre;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

engine::Point value(const std::string& name) {
    return LMValue::getPoint("wn." + name);
}
std::string smallImage(int j, int type) {
    return LMStringUtil::createWithFormat("widthNarrow/smallDoor.plist@smallDoor%d_%d.png", j, type);
}

// The lesson comes in three types, and the type decides which door and dish pictures a test must
// expect. Model and type belong to one run of the lesson, so enter() sets both anew at every
// start. For doors, frames and outlines 1 is the narrow one and 2 the wide one.
class WidthNarrowModelTest : public gametest::GameFixture {
protected:
    void SetUp() override { enter(); }

    void enter() {
        startWith(new WidthNarrowController);
        model = static_cast<WidthNarrowModel*>(current()->getMediator("widthNarrowLayer"));
        ASSERT_NE(model, nullptr);
        type = LMSharePre::getInt("wnType");
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 3);
    }

    // The cast gives null both for a tag that is not there and for a node of another class, so a
    // test can compare with nullptr to see that the bell or the guide hand is absent.
    lorimat::LMSprite* node(int tag) const { return dynamic_cast<lorimat::LMSprite*>(view()->getChildByTag(tag)); }
    DoorSprite* door(int j) const {
        return static_cast<DoorSprite*>(view()->getChildByTag(WidthNarrowModel::kSmallDoorTag + j));
    }
    FoodSprite* food(int n) const {
        return static_cast<FoodSprite*>(view()->getChildByTag(WidthNarrowModel::kFoodTag + n));
    }
    lorimat::LMSprite* frame(int i) const { return node(WidthNarrowModel::kFrameTag + i); }
    size_t plays(const std::string& path) const {
        std::vector<std::string> played = playedEffects();
        return static_cast<size_t>(std::count(played.begin(), played.end(), path));
    }
    bool showsFrame(engine::Node* sprite, const std::string& frameId) const {
        return static_cast<engine::Sprite*>(sprite)->isFrameDisplayed(lorimat::LMTexture::getAnimFrame(frameId));
    }
    void tap(const engine::Point& at) {
        driver->tapAt(at);
        driver->advance();
    }
    /// Drag from a to b in steps of about 40 points.
    void dragFromTo(const engine::Point& a, const engine::Point& b) {
        std::vector<engine::Point> path;
        // Nine points make eight moves, from exactly a to exactly b: a way of 320 points goes in
        // moves of 40, so the finger passes over what lies between instead of jumping.
        for (int i = 0; i <= 8; ++i)
            path.push_back(a + (b - a) * (i / 8.0f));
        drag(path);
    }
    /// The doors jumped in; door j dragged to the point.
    void dropDoor(int j, const engine::Point& at) { dragFromTo(door(j)->getPosition(), at); }
    void fitBoth() {
        // The doors are still jumping in at the start; the wait lets them land, since a drag
        // begins at the position read at that moment.
        run(1.2f);
        dropDoor(1, value("door1_1"));
        dropDoor(2, value("door2_1"));
        ASSERT_EQ(LMSharePre::getInt("wnCount"), 2);
    }
    /// Both doors fitted, the bell tapped, the food risen and touchable.
    void raiseFood() {
        fitBoth();
        // The bell slides in after the second door, and its position is read for the tap, so it
        // has to have arrived.
        run(1.5f);
        ASSERT_NE(node(WidthNarrowModel::kBellTag), nullptr);
        tap(node(WidthNarrowModel::kBellTag)->getPosition());
        // Food takes no touch until it has risen, so the checks below would fail without this
        // wait.
        run(1.2f);
        ASSERT_TRUE(food(1)->getTouched());
        ASSERT_TRUE(food(2)->getTouched());
    }

    WidthNarrowModel* model = nullptr;
    int type = 0;
};

TEST_F(WidthNarrowModelTest, ADoorFitsOnlyIntoItsOwnFrame) {
    struct Case {
        const char* name;
        int door;
        const char* target; // value key of the release point; null: outside both frames
        bool fits;
    };
    const Case cases[] = {
        {"narrow door on its frame", 1, "door1_1", true},
        {"wide door on its frame", 2, "door2_1", true},
        {"narrow door on the wide frame", 1, "door2_1", false},
        {"wide door on the narrow frame", 2, "door1_1", false},
        {"narrow door outside", 1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fitted door leaves the view and raises wnCount, so each row needs a lesson of its own.
        restartEngine();
        enter();
        run(1.2f);
        clearSounds();
        DoorSprite* small = door(c.door);
        ASSERT_NE(small, nullptr);
        // A door that fits is taken out of the view; the extra reference keeps it alive for the
        // checks after the drop.
        small->retain();
        const engine::Point start = small->getPosition();
        dropDoor(c.door, c.target ? value(c.target) : engine::Point(880, 400));
        // This sound comes once in every row, fitting or not; only wn_right tells the two apart.
        EXPECT_EQ(plays("sounds/wn_wrong.mp3"), 1u);
        EXPECT_EQ(plays("sounds/wn_right.mp3"), c.fits ? 1u : 0u);
        EXPECT_EQ(small->getParent() == nullptr, c.fits);
        EXPECT_EQ(frame(c.door)->isVisible(), c.fits);
        EXPECT_EQ(frame(3 - c.door)->isVisible(), false);
        EXPECT_EQ(node(WidthNarrowModel::kOutlineTag + c.door)->getTouched(), !c.fits);
        EXPECT_EQ(LMSharePre::getInt("wnCount"), c.fits ? 1 : 0);
        EXPECT_EQ(small->getPosition(), start);
        EXPECT_TRUE(showsFrame(small, smallImage(c.door, type)));
        if (!c.fits) {
            EXPECT_TRUE(small->getTouched());
        }
        // The word is spoken a moment after the drop, so the sounds are looked at again after a
        // short run.
        run(0.4f);
        // The word of the fitted door: narrow is "wn2", wide "wn1".
        EXPECT_EQ(played(c.door == 1 ? "wn2.mp3" : "wn1.mp3"), c.fits);
        small->release();
    }
}

TEST_F(WidthNarrowModelTest, ADraggedDoorShowsItsFullSizeAndItsFrameBlinksUnderIt) {
    run(1.2f);
    DoorSprite* small = door(2);
    driver->touchDownAt(0, small->getPosition());
    driver->advance();
    EXPECT_TRUE(showsFrame(small, LMStringUtil::createWithFormat("widthNarrow/dish%d.plist@door2_%d.png", type, type)));
    driver->touchMoveAt(0, value("door2_1"));
    driver->advance(6);
    lorimat::LMSprite* outline = node(WidthNarrowModel::kOutlineTag + 2);
    EXPECT_GT(outline->numberOfRunningActions(), 0u);
    EXPECT_EQ(node(WidthNarrowModel::kOutlineTag + 1)->numberOfRunningActions(), 0u);
    // A second move over the same frame must not start another blink on top of the running one, so
    // the count is exactly 1.
    driver->touchMoveAt(0, value("door2_1") + engine::Point(10, 0));
    driver->advance();
    EXPECT_EQ(outline->numberOfRunningActions(), 1u);
    driver->touchUpAt(0, value("door1_1"));
    driver->advance();
    run(0.3f);
    EXPECT_EQ(outline->numberOfRunningActions(), 0u);
    // A blink stopped halfway could leave the outline faint, so its full opacity must be back as
    // well.
    EXPECT_EQ(outline->getOpacity(), 255);
}

TEST_F(WidthNarrowModelTest, TheBellComesWithTheSecondDoorAndRaisesTheFoodOnce) {
    run(1.2f);
    dropDoor(1, value("door1_1"));
    EXPECT_EQ(node(WidthNarrowModel::kBellTag), nullptr);
    dropDoor(2, value("door2_1"));
    ASSERT_NE(node(WidthNarrowModel::kBellTag), nullptr);
    run(1.5f);
    EXPECT_TRUE(played("sounds/wn_clock.mp3"));
    const engine::Point bell = node(WidthNarrowModel::kBellTag)->getPosition();
    EXPECT_EQ(bell, value("bell") + value("bellMove"));
    clearSounds();
    driver->touchDownAt(0, bell);
    driver->advance();
    EXPECT_FLOAT_EQ(node(WidthNarrowModel::kBellTag)->getScale(), 1.2f);
    driver->touchUpAt(0, bell);
    driver->advance();
    EXPECT_FLOAT_EQ(node(WidthNarrowModel::kBellTag)->getScale(), 1.0f);
    // The flag turns false with the first ring; the second ring further down still clicks but
    // raises no food.
    EXPECT_FALSE(LMSharePre::getBool("wnShowOnce"));
    ASSERT_NE(food(1), nullptr);
    ASSERT_NE(food(2), nullptr);
    EXPECT_FALSE(food(1)->getTouched());
    run(1.2f);
    EXPECT_EQ(food(1)->getPosition(), value("food1_1_1") + value("upDistance"));
    EXPECT_EQ(node(WidthNarrowModel::kBoardTag + 1)->getPosition(), value("board2") + value("upDistance"));
    EXPECT_TRUE(food(2)->getTouched());

    tap(bell);
    EXPECT_EQ(plays("sounds/wn_click.mp3"), 2u);
    EXPECT_EQ(plays("sounds/wn_food.mp3"), 1u);
    EXPECT_EQ(view()->getChildByTag(WidthNarrowModel::kDishTag + 1), node(WidthNarrowModel::kDishTag + 1));
    // Waits as long as the first rise was given, so that a second rise would show as a wrong
    // position.
    run(1.2f);
    EXPECT_EQ(food(1)->getPosition(), value("food1_1_1") + value("upDistance"));
}

TEST_F(WidthNarrowModelTest, FoodTappedOrDraggedComesForwardOnceAndGoesAfterItsBites) {
    raiseFood();
    // Food 1 by a tap: it moves after "wn.upDelay" and is ready once there; taps before then do nothing.
    const engine::Point risen1 = food(1)->getPosition();
    tap(risen1);
    EXPECT_TRUE(food(1)->isMoved());
    EXPECT_FALSE(food(1)->isReady());
    // This tap comes while the food is still on its way, so it must not count as a bite:
    // doorCount1 keeps its starting value of 1.
    tap(risen1);
    EXPECT_EQ(LMSharePre::getInt("doorCount1"), 1);
    run(1.5f);
    EXPECT_TRUE(food(1)->isReady());
    EXPECT_EQ(food(1)->getPosition(), risen1 + value("distance1_1"));

    // Food 2 by a drag: it snaps to its place, and a second drag does not move it but eats.
    dragFromTo(food(2)->getPosition(), engine::Point(500, 420));
    EXPECT_EQ(food(2)->getPosition(), value("foodMove2"));
    EXPECT_EQ(node(WidthNarrowModel::kDishTag + 2)->getPosition(), value("dishMove2"));
    EXPECT_TRUE(food(2)->isMoved() && food(2)->isReady());
    EXPECT_TRUE(played("sounds/wn_foodMove.mp3"));
    // Once in place the food no longer follows a finger; the touch counts as a bite, takes
    // doorCount2 from 1 to 2 and changes the picture to the one ending in _2.
    dragFromTo(food(2)->getPosition(), engine::Point(500, 420));
    EXPECT_EQ(food(2)->getPosition(), value("foodMove2"));
    EXPECT_EQ(LMSharePre::getInt("doorCount2"), 2);
    EXPECT_TRUE(
        showsFrame(food(2), LMStringUtil::createWithFormat("widthNarrow/dish%d.plist@dish2_%d_2.png", type, type)));

    struct Bites {
        int n;
        int taps; // the tap that removes the food is the last
    };
    // Food 1 has not been bitten yet and goes with its fifth tap. Food 2 lost a bite to the second
    // drag, so two taps finish it, three bites in all.
    for (const Bites& b : {Bites{1, 5}, Bites{2, 2}}) {
        SCOPED_TRACE(b.n);
        FoodSprite* eaten = food(b.n);
        eaten->retain();
        const engine::Point at = eaten->getPosition();
        for (int t = 1; t < b.taps; ++t) {
            tap(at);
            EXPECT_NE(eaten->getParent(), nullptr) << t;
        }
        tap(at);
        EXPECT_EQ(eaten->getParent(), nullptr);
        EXPECT_EQ(view()->getChildByTag(WidthNarrowModel::kFoodTag + b.n), nullptr);
        // A tap where it stood finds nothing.
        tap(at);
        eaten->release();
    }
    // The tap on the empty place after each removal must not push a count beyond the value that
    // marks the food as gone.
    EXPECT_EQ(LMSharePre::getInt("doorCount1"), WidthNarrowModel::kFood1Gone);
    EXPECT_EQ(LMSharePre::getInt("doorCount2"), WidthNarrowModel::kFood2Gone);
}

TEST_F(WidthNarrowModelTest, BothFoodsEatenRestartTheLessonExactlyOnce) {
    raiseFood();
    tap(food(1)->getPosition());
    tap(food(2)->getPosition());
    run(1.5f);
    // Five taps are enough for either food: the first needs five, the second three, and the inner
    // loop stops when the tag is gone.
    for (int n = 1; n <= 2; ++n)
        for (int t = 0; t < 5 && food(n); ++t)
            tap(food(n)->getPosition());
    ASSERT_EQ(food(1), nullptr);
    ASSERT_EQ(food(2), nullptr);
    lorimat::LMController* before = current();
    driver->advance(30);
    // One restart waits; not one more for every frame since both were eaten.
    EXPECT_EQ(model->numberOfRunningActions(), 1u);
    clearSounds();
    // Notes each change of the current controller, starting from the old one. Two entries mean
    // exactly one change; a third would be a second restart, which the name alone could not show,
    // since the lesson restarts into its own class.
    std::vector<lorimat::LMController*> seen{before};
    for (int f = 0; f < 360; ++f) {
        driver->advance();
        if (current() != seen.back()) seen.push_back(current());
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(currentName(), "WidthNarrowController");
    EXPECT_EQ(plays("sounds/btn_click.mp3"), 1u);
    EXPECT_FALSE(played("wn.mp3"));
    // These values live in the shared preferences and outlast the controller, so the new run has
    // to set them back, or it would begin with both foods marked as gone.
    EXPECT_EQ(LMSharePre::getInt("wnCount"), 0);
    EXPECT_EQ(LMSharePre::getInt("doorCount1"), 1);
    EXPECT_TRUE(LMSharePre::getBool("wnShowOnce"));
}

TEST_F(WidthNarrowModelTest, TheGuideShowsOnceUntilTheHomeButton) {
    run(1.1f);
    EXPECT_NE(node(WidthNarrowModel::kGuideHandTag), nullptr);
    // The flag records that the guide was shown; it outlives the lesson, and of the three buttons
    // below only home brings the guide back.
    EXPECT_TRUE(LMSharePre::getBool("wnOnce"));
    run(2.6f);
    EXPECT_EQ(node(WidthNarrowModel::kGuideHandTag), nullptr);

    struct Step {
        const char* name;
        const char* button;
        bool guide;
    };
    // Each step leaves the lesson and comes back to it; the guide shows again only after home.
    for (const Step& s : {Step{"restart", "button.btn_restart", false}, Step{"next", "button.btn_next", false},
                          Step{"home", "button.btn_home", true}}) {
        SCOPED_TRACE(s.name);
        tap(LMValue::getPoint(s.button));
        settle();
        // When the button led to another screen, the test enters the lesson anew; when it led back
        // here, only the model pointer is stale. restartEngine replaces the driver alone, so the
        // record of the shown guide survives it.
        if (currentName() != "WidthNarrowController") {
            restartEngine();
            enter();
        } else {
            model = static_cast<WidthNarrowModel*>(current()->getMediator("widthNarrowLayer"));
        }
        run(1.1f);
        EXPECT_EQ(node(WidthNarrowModel::kGuideHandTag) != nullptr, s.guide);
        run(2.6f);
    }
}

TEST_F(WidthNarrowModelTest, LeavingStopsTheEndCheckButLetsTheDoorsJump) {
    run(0.3f);
    model->stopSceneEffect();
    // Sets by hand the state in which a running end check would restart the lesson, without
    // playing through the meal.
    LMSharePre::setInt("doorCount1", WidthNarrowModel::kFood1Gone);
    LMSharePre::setInt("doorCount2", WidthNarrowModel::kFood2Gone);
    const engine::Point before = door(1)->getPosition();
    run(3.0f);
    EXPECT_EQ(currentName(), "WidthNarrowController");
    EXPECT_NE(door(1)->getPosition(), before);
}

} // namespace
