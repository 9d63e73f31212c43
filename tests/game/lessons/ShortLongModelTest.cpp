// The long/short lesson played through injected touches on the sample assets.
#include "game/lessons/ShortLong/ShortLongModel.h"

#include "engine/textures/SpriteFrame.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/ShortLong/Rope.h"
#include "game/lessons/ShortLong/ShortLongController.h"
#include "game/lessons/ShortLong/ShortLongSprite.h"
#include "game/support/GameFixture.h"

#include <algorithm>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

engine::Point value(const std::string& name) {
    return LMValue::getPoint("shortLong_pos." + name);
}

class ShortLongModelTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        startWith(new ShortLongController);
        model = static_cast<ShortLongModel*>(current()->getMediator("shortLongLayer"));
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->monkey(), nullptr);
    }

    size_t plays(const std::string& path) const {
        std::vector<std::string> all = playedEffects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), path));
    }
    engine::Node* child(int tag) const { return view()->getChildByTag(tag); }
    Rope* rope(int tag) const { return static_cast<Rope*>(child(tag)); }
    ShortLongSprite* monkey() const { return model->monkey(); }
    bool idleTimerOn() const { return model->isScheduled(engine::selector(model, &ShortLongModel::coutTime)); }
    void tapNode(engine::Node* node) {
        driver->tapAt(node->getParent()->convertToWorldSpace(node->getPosition()));
        driver->advance();
    }
    bool shows(engine::Node* sprite, const std::string& frameId) const {
        return static_cast<engine::Sprite*>(sprite)->isFrameDisplayed(lorimat::LMTexture::getAnimFrame(frameId));
    }

    ShortLongModel* model = nullptr;
};

TEST_F(ShortLongModelTest, SceneStartsWithTheMonkeyOnTheTreeAndTheRopesRolledUp) {
    EXPECT_EQ(monkey()->getPosition(), value("monkey_5"));
    EXPECT_EQ(monkey()->getZOrder(), 1000);
    EXPECT_EQ(monkey()->getState(), ShortLongSprite::kResting);
    EXPECT_TRUE(monkey()->getTouched());
    EXPECT_FLOAT_EQ(rope(ShortLongModel::kHangingLongTag)->getScaleY(), 0.0025f);
    EXPECT_FLOAT_EQ(rope(ShortLongModel::kHangingShortTag)->getScaleY(), 0.00025f);
    EXPECT_EQ(rope(ShortLongModel::kLongRopeTag)->getTouchPriority(), 200);
    EXPECT_EQ(rope(ShortLongModel::kHangingShortTag)->getTouchPriority(), 20);
    EXPECT_FALSE(child(ShortLongModel::kFlowerTag)->isVisible());
    EXPECT_TRUE(child(ShortLongModel::kShortHintTag)->isVisible());
    EXPECT_FLOAT_EQ(child(ShortLongModel::kHand1Tag)->getScale(), 0.7f);
    EXPECT_EQ(LMSharePre::getInt("slCount"), 1);
    EXPECT_TRUE(LMSharePre::getBool("sceneSound3"));
    EXPECT_EQ(plays("long_short.mp3"), 1u);
    EXPECT_TRUE(idleTimerOn());
}

TEST_F(ShortLongModelTest, IdleAnimationFirstPlaysOnTheFourthTick) {
    // The scene started two frames ago; the ticks fall at 1, 2, 3 and 4 s.
    run(3.5f);
    EXPECT_EQ(monkey()->numberOfRunningActions(), 0u);
    EXPECT_EQ(LMSharePre::getInt("slCount"), 4);
    run(0.6f);
    EXPECT_EQ(LMSharePre::getInt("slCount"), 5);
    ASSERT_GT(monkey()->numberOfRunningActions(), 0u);
    // Five frames of 0.34 s, then the resting frame.
    run(1.8f);
    EXPECT_TRUE(shows(monkey(), "shortLongScene/monkeyAction/monkey/monkey.plist@monkey_1.png"));
}

TEST_F(ShortLongModelTest, RopeTapStartsAStoryOnlyForAFreeMonkeyNotAlreadyInThatState) {
    const struct {
        int rope;
        int state;
        bool monkeyTouch;
        int stateAfter; // -1: unchanged, no story
    } cases[] = {
        {ShortLongModel::kShortRopeTag, 0, true, 2},  {ShortLongModel::kShortRopeTag, 1, true, 2},
        {ShortLongModel::kShortRopeTag, 2, true, -1}, {ShortLongModel::kShortRopeTag, 0, false, -1},
        {ShortLongModel::kLongRopeTag, 0, true, 1},   {ShortLongModel::kLongRopeTag, 2, true, 1},
        {ShortLongModel::kLongRopeTag, 1, true, -1},  {ShortLongModel::kLongRopeTag, 2, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rope " << c.rope << " state " << c.state << " touch " << c.monkeyTouch);
        restartEngine();
        lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new ShortLongController));
        driver->advance(2);
        model = static_cast<ShortLongModel*>(current()->getMediator("shortLongLayer"));
        monkey()->setState(c.state);
        monkey()->setTouchEnabled(c.monkeyTouch, 0);
        clearSounds();
        tapNode(rope(c.rope));
        EXPECT_FALSE(idleTimerOn()) << "any rope tap stops the idle timer";
        const bool story = c.stateAfter >= 0;
        EXPECT_EQ(monkey()->getState(), story ? c.stateAfter : c.state);
        EXPECT_EQ(played("sounds/long_short/rope_seca.mp3"), story);
        const int hanging = c.rope == ShortLongModel::kShortRopeTag ? ShortLongModel::kHangingShortTag
                                                                    : ShortLongModel::kHangingLongTag;
        const int hint =
            c.rope == ShortLongModel::kShortRopeTag ? ShortLongModel::kShortHintTag : ShortLongModel::kLongHintTag;
        EXPECT_EQ(child(hint)->isVisible(), !story);
        if (story) {
            EXPECT_EQ(monkey()->getPosition().x, value("monkeyDown").x);
            EXPECT_FALSE(monkey()->getTouched());
            for (int tag : {7, 8, 15, 16})
                EXPECT_FALSE(rope(tag)->getTouched()) << tag;
            run(0.4f);
            EXPECT_FLOAT_EQ(rope(hanging)->getScaleY(), 1.0f);
        } else {
            EXPECT_EQ(monkey()->numberOfRunningActions(), 0u);
            EXPECT_TRUE(rope(c.rope)->getTouched());
        }
    }
}

TEST_F(ShortLongModelTest, MonkeyTouchByState) {
    // Resting: the idle animation with its click sound, the count reset, the touch not claimed.
    clearSounds();
    tapNode(monkey());
    EXPECT_EQ(LMSharePre::getInt("slCount"), 0);
    EXPECT_GT(monkey()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(idleTimerOn());
    run(0.4f);
    EXPECT_EQ(plays("sounds/long_short/dianjihouzi.mp3"), 1u);
    // A second tap while it plays starts nothing more.
    tapNode(monkey());
    run(0.4f);
    EXPECT_EQ(plays("sounds/long_short/dianjihouzi.mp3"), 1u);
    run(1.5f);
    EXPECT_TRUE(idleTimerOn()) << "the animation's end restarts the timer";

    // On the short rope, resting with no action: the touch is claimed and its end leaves the touch on.
    monkey()->stopAllActions();
    monkey()->setState(ShortLongSprite::kOnShortRope);
    const engine::Point at = monkey()->getPosition();
    driver->touchDownAt(3, at);
    driver->advance();
    driver->touchMoveAt(3, at + engine::Point(5, 0));
    driver->advance();
    EXPECT_TRUE(monkey()->isMoved());
    EXPECT_EQ(monkey()->numberOfRunningActions(), 0u);
    driver->touchUpAt(3, at);
    driver->advance();
    EXPECT_TRUE(monkey()->getTouched());

    // On the long rope the touch is claimed and its end changes nothing.
    monkey()->setState(ShortLongSprite::kOnLongRope);
    monkey()->setTouchEnabled(true, 0);
    tapNode(monkey());
    EXPECT_TRUE(monkey()->getTouched());
    EXPECT_EQ(monkey()->numberOfRunningActions(), 0u);
}

TEST_F(ShortLongModelTest, ShortStoryEndsWithTheMonkeyBackOnTheTreeAndTheTailGone) {
    tapNode(rope(ShortLongModel::kShortRopeTag));
    // Down the rope (1.2 s), to its end (1 s), the miss and the fall.
    run(2.2f + 1.6f);
    EXPECT_FALSE(monkey()->isVisible());
    ASSERT_NE(child(ShortLongModel::kTailTag), nullptr);
    EXPECT_TRUE(played("sounds/long_short/swim.mp3"));
    run(0.6f);
    EXPECT_TRUE(played("short.mp3"));
    ASSERT_NE(child(ShortLongModel::kShortWordTag), nullptr);
    EXPECT_FLOAT_EQ(child(ShortLongModel::kShortWordTag)->getScale(), 1.1f);
    run(3.0f);
    EXPECT_EQ(child(ShortLongModel::kTailTag), nullptr) << "the tail leaves once it has played";
    EXPECT_TRUE(monkey()->isVisible());
    EXPECT_TRUE(played("sounds/long_short/pa.mp3"));
    EXPECT_TRUE(played("sounds/long_short/mongkey_drown.mp3"));
    // The climb: 17 frames of 0.3 s.
    run(5.5f);
    EXPECT_EQ(monkey()->getPosition(), value("monkey_5"));
    EXPECT_EQ(monkey()->getZOrder(), 10000);
    EXPECT_TRUE(monkey()->getTouched());
    EXPECT_EQ(monkey()->getState(), ShortLongSprite::kOnShortRope);
    EXPECT_TRUE(shows(monkey(), "shortLongScene/monkeyAction/monkey/monkey.plist@monkey_1.png"));
    for (int tag : {7, 8, 15, 16})
        EXPECT_TRUE(rope(tag)->getTouched()) << tag;
    EXPECT_TRUE(idleTimerOn());

    // The same rope again starts nothing; the word button stays one.
    tapNode(rope(ShortLongModel::kShortRopeTag));
    EXPECT_EQ(monkey()->getPosition(), value("monkey_5"));
    EXPECT_TRUE(monkey()->isVisible());
}

TEST_F(ShortLongModelTest, LongStoryEndsWithTheBananaEatenAndItsSoundPlayedTwice) {
    tapNode(rope(ShortLongModel::kLongRopeTag));
    run(2.2f + 1.0f);
    EXPECT_FALSE(child(ShortLongModel::kBananaTag)->isVisible());
    EXPECT_TRUE(child(ShortLongModel::kFlower1Tag)->isVisible());
    EXPECT_TRUE(played("sounds/long_short/na.mp3"));
    run(1.0f);
    EXPECT_TRUE(played("long.mp3"));
    EXPECT_NE(child(ShortLongModel::kLongWordTag), nullptr);
    // Hanging (3 s), eating (3 s), then the peel drops for 1 s.
    run(7.5f);
    EXPECT_TRUE(LMSharePre::getBool("long"));
    engine::Node* banana = child(ShortLongModel::kBananaTag);
    EXPECT_TRUE(banana->isVisible());
    EXPECT_EQ(banana->getZOrder(), 10000);
    EXPECT_NEAR(banana->getPositionX(), value("bananaReP").x + value("bananaBM").x, 0.5f);
    EXPECT_NEAR(banana->getPositionY(), value("bananaReP").y + value("bananaBM").y, 0.5f);
    EXPECT_TRUE(played("sounds/long_short/banan_drown.mp3"));
    EXPECT_EQ(monkey()->getState(), ShortLongSprite::kOnLongRope);
    EXPECT_TRUE(monkey()->getTouched());
    EXPECT_TRUE(idleTimerOn());
    // The bite sounds twice and then no more.
    run(10.0f);
    EXPECT_EQ(plays("sounds/long_short/eat_banana.mp3"), 2u);

    // The short rope may follow.
    tapNode(rope(ShortLongModel::kShortRopeTag));
    EXPECT_EQ(monkey()->getState(), ShortLongSprite::kOnShortRope);
}

TEST_F(ShortLongModelTest, LeavingMidStoryStopsItsTimersAndActions) {
    tapNode(rope(ShortLongModel::kLongRopeTag));
    run(5.0f);
    clearSounds();
    model->nextScene();
    settle();
    EXPECT_EQ(currentName(), "EatController");
    run(10.0f);
    EXPECT_FALSE(played("sounds/long_short/eat_banana.mp3"));
    EXPECT_FALSE(played("sounds/long_short/banan_drown.mp3"));
}

} // namespace

namespace {

// After a story the other rope may always follow, whatever the child taps meanwhile.
TEST_F(ShortLongModelTest, OtherRopeStillStartsItsStoryAfterTapsOnTheRestingMonkey) {
    const struct {
        const char* name;
        bool sameRopeFirst;
    } cases[] = {{"monkey tapped, then the long rope", false}, {"short rope again, monkey, long rope", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartEngine();
        lorimat::LMDirector::getInstance()->runWithScene(lorimat::LMScene::create(new ShortLongController));
        driver->advance(2);
        model = static_cast<ShortLongModel*>(current()->getMediator("shortLongLayer"));
        tapNode(rope(ShortLongModel::kShortRopeTag));
        run(14.0f);
        ASSERT_EQ(monkey()->getState(), ShortLongSprite::kOnShortRope);
        ASSERT_TRUE(monkey()->getTouched());
        if (c.sameRopeFirst) tapNode(rope(ShortLongModel::kShortRopeTag));
        tapNode(monkey());
        tapNode(rope(ShortLongModel::kLongRopeTag));
        run(1.0f);
        EXPECT_EQ(monkey()->getState(), ShortLongSprite::kOnLongRope) << "the long rope's story runs";
    }
}

} // namespace
