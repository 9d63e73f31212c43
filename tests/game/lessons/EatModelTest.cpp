// The hungry/full lesson played through injected touches on the sample assets.
#include "game/lessons/Eat/EatModel.h"

#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/Eat/EatController.h"
#include "game/lessons/Eat/EatSprite.h"
#include "game/support/GameFixture.h"

#include <algorithm>

using engine::Point;
using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

// Every test here starts on a freshly built EatController. The mediator is cast without a type
// check, so "eatLayer" has to stay the name of an EatModel. The assertion catches a null, and a
// fatal failure in SetUp keeps GoogleTest from running the body, so the tests use model without
// testing it again.
class EatModelTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        startWith(new EatController);
        model = static_cast<EatModel*>(current()->getMediator("eatLayer"));
        ASSERT_NE(model, nullptr);
    }
    // Counts exact matches of the path, for checks where a sound played twice would be as wrong as
    // one not played.
    size_t plays(const std::string& path) const {
        std::vector<std::string> all = playedEffects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), path));
    }
    EatSprite* food(int i) const { return static_cast<EatSprite*>(view()->getChildByTag(EatModel::kFoodTag + i)); }
    engine::Node* child(int tag) const { return view()->getChildByTag(tag); }
    bool shows(engine::Node* sprite, const std::string& frameId) const {
        return static_cast<engine::Sprite*>(sprite)->isFrameDisplayed(lorimat::LMTexture::getAnimFrame(frameId));
    }
    /// Drags food i to the point in steps and lets go.
    void carry(int i, Point to) {
        // Read before the drag, because the food's own position changes while the finger carries
        // it.
        const Point from = food(i)->getPosition();
        std::vector<Point> path;
        // Six points from start to target inclusive: from x 100 to x 600 they are 100, 200, 300,
        // 400, 500 and 600. The cast keeps the fraction; in integer division s / 5 would stay 0
        // until the last step.
        for (int s = 0; s <= 5; ++s)
            path.push_back(from + (to - from) * (static_cast<float>(s) / 5));
        drag(path);
    }
    // The frame after the tap lets the touch be handled before the match time is run off; the
    // extra 0.3 s carries the test past the moment the stove lights.
    void lightStove() {
        driver->tapAt(child(EatModel::kMatchTag)->getPosition());
        driver->advance();
        run(LMValue::getFloat("eat.matchTime") + 0.3f);
    }

    EatModel* model = nullptr;
};

TEST_F(EatModelTest, GirlIsHungryUntilTheMatchLightsTheStove) {
    EXPECT_EQ(plays("hungry_full.mp3"), 1u);
    EXPECT_FALSE(child(EatModel::kFireTag)->isVisible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(food(i)->isVisible());
    EXPECT_TRUE(LMSharePre::getBool("sceneSound2"));
    run(LMValue::getFloat("eat.hungryDelay") + 0.1f);
    EXPECT_EQ(plays("hungry.mp3"), 1u);
    EXPECT_TRUE(played("sounds/hungry_full/duzie.mp3"));
    EXPECT_NE(child(EatModel::kHungryWordTag), nullptr);

    // No food to take before the fire burns.
    const Point where = food(1)->getPosition();
    // The food is invisible at this point but still a node in the view, so the drag aims at its
    // place and the position has to come out unchanged.
    drag({where, where + Point(100, 0)});
    EXPECT_EQ(food(1)->getPosition(), where);

    lightStove();
    EXPECT_TRUE(played("sounds/hungry_full/hua_huocai.mp3"));
    EXPECT_TRUE(played("sounds/hungry_full/qihuo.mp3"));
    EXPECT_TRUE(child(EatModel::kFireTag)->isVisible());
    EXPECT_GT(child(EatModel::kFireTag)->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child(EatModel::kMatchTag)->isVisible());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(food(i)->isVisible());
        EXPECT_TRUE(food(i)->getTouched());
    }
}

TEST_F(EatModelTest, FoodDroppedBesideTheGirlGoesBack) {
    lightStove();
    const Point home = food(2)->getPosition();
    // The drop point must stay clear of the girl on the sample assets, or the drop would count as
    // a bite.
    carry(2, Point(600, 650));
    run(LMValue::getFloat("eat.backTime") + 0.1f);
    EXPECT_EQ(food(2)->getPosition(), home);
    EXPECT_TRUE(food(2)->isVisible());
    EXPECT_EQ(model->bites(), 0);
    EXPECT_FALSE(played("sounds/hungry_full/eat.mp3"));
}

TEST_F(EatModelTest, ThreeBitesMakeHerFullAndTheLessonStartsAgainFiveSecondsLater) {
    // Lets the hungry word appear first. Without this wait its absence after the third bite would
    // prove nothing.
    run(LMValue::getFloat("eat.hungryDelay") + 0.1f);
    lightStove();
    const Point girl = model->girl()->getPosition();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        carry(i, girl);
        EXPECT_FALSE(food(i)->isVisible());
        EXPECT_EQ(model->bites(), i);
        EXPECT_EQ(plays("sounds/hungry_full/eat.mp3"), static_cast<size_t>(i));
        // The bite: four frames of 0.1 s.
        run(0.5f);
    }
    EXPECT_TRUE(played("sounds/hungry_full/full_happy.mp3"));
    EXPECT_EQ(child(EatModel::kHungryWordTag), nullptr);
    EXPECT_NE(child(EatModel::kFullWordTag), nullptr);
    run(1.2f);
    EXPECT_EQ(plays("full.mp3"), 1u);
    // The full animation has to come to rest on its frame full_5, not go back to an earlier
    // picture.
    EXPECT_TRUE(shows(model->girl(), "eatScene/little_girl/full/full.plist@full_5.png"));

    // Kept for the pointer comparison after the restart and not dereferenced there.
    lorimat::LMController* before = current();
    // The first start spoke the title, so the record is emptied to make the later check speak of
    // the restart alone.
    clearSounds();
    // Since the third drop the test has run 0.5 s, 1.2 s and now 3.5 s, together 5.2 s, just past
    // the five seconds.
    run(3.5f);
    settle();
    EXPECT_EQ(currentName(), "EatController");
    EXPECT_NE(current(), before);
    // The model member still points at the lesson that was left, so the new one is fetched into a
    // local.
    auto* again = static_cast<EatModel*>(current()->getMediator("eatLayer"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->bites(), 0);
    EXPECT_FALSE(again->fireLit());
    EXPECT_FALSE(played("hungry_full.mp3")) << "a restart does not speak the title";
    EXPECT_TRUE(played("sounds/btn_click.mp3"));
}

} // namespace

namespace {

// A second finger on the food already held, and a second food while the first bite plays: one bite each food.
TEST_F(EatModelTest, EachFoodIsOneBiteWhateverTheFingersDo) {
    lightStove();
    const Point girl = model->girl()->getPosition();
    const Point at = food(1)->getPosition();
    driver->touchDownAt(1, at);
    // Both fingers go down on the same food before a frame passes. Finger 1 then delivers it, and
    // finger 2 makes the same move afterwards, which must not count a second bite.
    driver->touchDownAt(2, at);
    driver->advance();
    driver->touchMoveAt(1, girl);
    driver->advance();
    driver->touchUpAt(1, girl);
    driver->advance();
    driver->touchMoveAt(2, girl);
    driver->advance();
    driver->touchUpAt(2, girl);
    driver->advance();
    EXPECT_EQ(model->bites(), 1);
    // No wait since the first drop, so this food arrives while the first bite's animation can
    // still be running; it has to count all the same.
    carry(2, girl);
    EXPECT_EQ(model->bites(), 2);
    // Two bites of the three needed: a second later she must still not be full.
    run(1.0f);
    EXPECT_FALSE(played("sounds/hungry_full/full_happy.mp3"));
}

// Leaving while she is full: the restart that was due does not pull the child back.
TEST_F(EatModelTest, LeavingWhileFullCancelsTheRestart) {
    lightStove();
    const Point girl = model->girl()->getPosition();
    for (int i = 1; i <= 3; ++i) {
        carry(i, girl);
        run(0.5f);
    }
    ASSERT_TRUE(played("sounds/hungry_full/full_happy.mp3"));
    // Called after the third bite's 0.5 s, when the restart is already pending.
    model->nextScene();
    settle();
    ASSERT_EQ(currentName(), "MagicLampController");
    // Six seconds outlast the five-second restart delay, so a restart left alive would show up as
    // a change of controller.
    run(6.0f);
    settle();
    EXPECT_EQ(currentName(), "MagicLampController");
}

} // namespace
