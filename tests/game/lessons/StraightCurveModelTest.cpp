// The straight/curve lesson drawn with injected touches on the sample assets.
#include "game/lessons/StraightCurve/StraightModel.h"

#include "engine/director/Director.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/widget/LMButton.h"
#include "game/common/BladeTrail.h"
#include "game/lessons/StraightCurve/StraightCurveController.h"
#include "game/support/GameFixture.h"

#include <algorithm>

using engine::Point;
using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

const char* const kDraw = "sounds/sc_draw.mp3";

class StraightCurveModelTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        startWith(new StraightCurveController);
        model = dynamic_cast<StraightModel*>(view());
        ASSERT_NE(model, nullptr);
        straight = model->straightLine()->getPosition();
        curve = model->curvedLine()->getPosition();
    }

    size_t plays(const std::string& path) const {
        std::vector<std::string> all = playedEffects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), path));
    }
    bool drawSoundLooping() const {
        for (const auto& effect : audio->playingEffects())
            if (effect.second.path == kDraw && effect.second.loop) return true;
        return false;
    }
    size_t trailsShown() const {
        size_t n = 0;
        for (engine::Node* child : model->getChildren())
            if (dynamic_cast<BladeTrail*>(child)) ++n;
        return n;
    }
    /// A stroke of touch id along the points, one event a frame; the up is left to the caller when !lift.
    void stroke(int id, const std::vector<Point>& points, bool lift = true) {
        driver->touchDownAt(id, points.front());
        driver->advance();
        for (size_t i = 1; i < points.size(); ++i) {
            driver->touchMoveAt(id, points[i]);
            driver->advance();
        }
        if (!lift) return;
        driver->touchUpAt(id, points.back());
        driver->advance();
    }
    /// Across the line at `from`, in steps of 20 (three trail points each).
    std::vector<Point> across(Point from, int steps = 6) {
        std::vector<Point> points;
        for (int i = 0; i < steps; ++i)
            points.push_back(from + Point(-100 + 20.0f * static_cast<float>(i), 0));
        return points;
    }

    StraightModel* model = nullptr;
    Point straight, curve;
};

TEST_F(StraightCurveModelTest, SceneStartsReadyWithTheGuideHandSliding) {
    EXPECT_EQ(LMSharePre::getInt("lineOrNot"), 3);
    EXPECT_TRUE(LMSharePre::getBool("drawLine"));
    EXPECT_TRUE(LMSharePre::getBool("drawNoLine"));
    EXPECT_TRUE(LMSharePre::getBool("sceneSound5"));
    EXPECT_EQ(plays("sc.mp3"), 1u);
    EXPECT_FALSE(model->straightZone()->isVisible());
    EXPECT_EQ(model->straightLine()->getZOrder(), 6);
    engine::Node* hand = model->getChildByTag(StraightModel::kGuideHandTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getZOrder(), 999999);
    const Point start = hand->getPosition();
    run(1.0f);
    EXPECT_GT(hand->getPositionX(), start.x);
    // Slide, pause, then from the start again.
    run(1.2f);
    EXPECT_LT(hand->getPositionX(), start.x + 100);
}

TEST_F(StraightCurveModelTest, TapInAZoneIsSilentAndLeavesNoTrail) {
    clearSounds();
    stroke(0, {straight});
    EXPECT_EQ(model->strokesInProgress(), 0u);
    EXPECT_EQ(trailsShown(), 0u);
    EXPECT_TRUE(played(kDraw)) << "the drawing sound starts on the touch";
    EXPECT_FALSE(drawSoundLooping());
    run(1.0f);
    EXPECT_FALSE(played("sc1.mp3"));
    EXPECT_EQ(model->getChildByTag(StraightModel::kStraightThingTag), nullptr);
    EXPECT_FALSE(model->getChildByTag(StraightModel::kGuideHandTag)->isVisible());
}

TEST_F(StraightCurveModelTest, LongStrokeSpeaksRewardsHalfASecondLaterAndLocksItsZone) {
    clearSounds();
    stroke(0, across(straight, 4), false);
    ASSERT_NE(model->trailOf(0), nullptr);
    EXPECT_EQ(model->trailOf(0)->getPath().size(), 10u);
    EXPECT_EQ(model->trailOf(0)->getZOrder(), 7);
    EXPECT_TRUE(drawSoundLooping());
    driver->touchUpAt(0, straight);
    driver->advance();
    EXPECT_FALSE(drawSoundLooping());
    EXPECT_EQ(trailsShown(), 0u);
    EXPECT_EQ(plays("sc1.mp3"), 1u);
    EXPECT_FALSE(LMSharePre::getBool("drawLine"));
    const int variant = LMSharePre::getInt("myScRandom1");
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 3);
    EXPECT_EQ(LMSharePre::getInt("myScType1"), 1);

    run(0.4f);
    EXPECT_EQ(model->getChildByTag(StraightModel::kStraightThingTag), nullptr);
    run(0.2f);
    engine::Node* thing = model->getChildByTag(StraightModel::kStraightThingTag);
    ASSERT_NE(thing, nullptr);
    EXPECT_NE(model->getChildByTag(StraightModel::kStraightMagicTag), nullptr);
    EXPECT_TRUE(played("sounds/sc_show.mp3"));
    EXPECT_TRUE(played("sounds/sc_sound" + std::to_string(variant) + "_1.mp3"));
    EXPECT_FALSE(model->straightLine()->isVisible());

    // Locked: a stroke in the straight zone starts no trail; the curve zone still draws.
    stroke(1, across(straight), false);
    EXPECT_EQ(model->trailOf(1), nullptr);
    driver->touchUpAt(1, straight);
    stroke(2, across(curve), false);
    EXPECT_NE(model->trailOf(2), nullptr);
    driver->touchUpAt(2, curve);
    driver->advance();

    run(2.5f);
    EXPECT_TRUE(LMSharePre::getBool("drawLine"));
    EXPECT_TRUE(model->straightLine()->isVisible());
    EXPECT_EQ(model->getChildByTag(StraightModel::kStraightThingTag), nullptr);
    EXPECT_EQ(model->getChildByTag(StraightModel::kStraightMagicTag), nullptr);
    stroke(3, across(straight), false);
    EXPECT_NE(model->trailOf(3), nullptr);
}

TEST_F(StraightCurveModelTest, StrokeAddsPointsOnlyInsideItsOwnZone) {
    const float top = model->straightZone()->boundingBox().getMaxY();
    driver->touchDownAt(0, straight);
    driver->advance();
    const struct {
        Point to;
        size_t points;
    } steps[] = {
        {straight + Point(5, 0), 2},           {Point(straight.x + 5, top + 30), 2}, // out of the zone
        {Point(straight.x + 40, top + 30), 2}, {curve, 2},                           // the other kind's zone
        {straight + Point(9, 0), 3},                                                 // back in
    };
    for (const auto& s : steps) {
        driver->touchMoveAt(0, s.to);
        driver->advance();
        ASSERT_NE(model->trailOf(0), nullptr);
        EXPECT_EQ(model->trailOf(0)->getPath().size(), s.points) << s.to.x << "," << s.to.y;
    }
    EXPECT_EQ(LMSharePre::getInt("lineOrNot"), 1);
    driver->touchUpAt(0, straight);
    driver->advance();
    EXPECT_EQ(trailsShown(), 0u);
}

TEST_F(StraightCurveModelTest, MovesOfTwoPointsOrLessAddNothing) {
    const struct {
        Point by;
        bool added;
    } moves[] = {{{2, 0}, false}, {{0, -2}, false}, {{1.4f, 1.4f}, false}, {{1.5f, 1.5f}, true}, {{2.1f, 0}, true}};
    for (const auto& m : moves) {
        SCOPED_TRACE(::testing::Message() << m.by.x << "," << m.by.y);
        driver->touchDownAt(0, straight);
        driver->advance();
        driver->touchMoveAt(0, straight + m.by);
        driver->advance();
        ASSERT_NE(model->trailOf(0), nullptr);
        EXPECT_EQ(model->trailOf(0)->getPath().size(), m.added ? 2u : 1u);
        driver->touchUpAt(0, straight + m.by);
        driver->advance();
    }
}

TEST_F(StraightCurveModelTest, StrokeOutsideTheZonesIsNotClaimed) {
    clearSounds();
    const Point outside(515, 200);
    ASSERT_FALSE(model->straightZone()->boundingBox().containsPoint(outside));
    ASSERT_FALSE(model->curveZone()->boundingBox().containsPoint(outside));
    stroke(0, {outside, outside + Point(0, 30), straight});
    EXPECT_EQ(model->strokesInProgress(), 0u);
    EXPECT_EQ(trailsShown(), 0u);
    EXPECT_FALSE(played(kDraw));
    EXPECT_FALSE(model->getChildByTag(StraightModel::kGuideHandTag)->isVisible());
    EXPECT_EQ(LMSharePre::getInt("lineOrNot"), 3);
}

TEST_F(StraightCurveModelTest, ButtonInAZoneStartsNoTrail) {
    auto* button = new lorimat::LMButton("sc1.png", straight, 0);
    button->setSelector(&StraightModel::sound1, model);
    model->addChild(button, 1);
    driver->advance();
    clearSounds();
    stroke(0, across(straight));
    EXPECT_EQ(trailsShown(), 0u);
    EXPECT_FALSE(played(kDraw));
    EXPECT_TRUE(LMSharePre::getBool("drawLine"));
}

// A finger on a button and another drawing: every order of the two ends.
TEST_F(StraightCurveModelTest, ButtonFingerAndDrawingFingerKeepTheirOwnTouches) {
    const Point word = LMValue::getPoint("sc.word1");
    for (bool buttonFirst : {true, false}) {
        for (bool buttonEndsFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "button first " << buttonFirst << ", ends first " << buttonEndsFirst);
            clearSounds();
            if (buttonFirst) {
                driver->touchDownAt(1, word);
                driver->advance();
            }
            stroke(2, across(curve), false);
            if (!buttonFirst) {
                driver->touchDownAt(1, word);
                driver->advance();
            }
            ASSERT_NE(model->trailOf(2), nullptr);
            EXPECT_TRUE(drawSoundLooping());
            if (buttonEndsFirst) {
                driver->touchUpAt(1, word);
                driver->advance();
                EXPECT_NE(model->trailOf(2), nullptr) << "the button's end is not the stroke's";
            }
            driver->touchUpAt(2, curve);
            driver->advance();
            if (!buttonEndsFirst) {
                driver->touchUpAt(1, word);
                driver->advance();
            }
            EXPECT_FALSE(drawSoundLooping());
            EXPECT_EQ(model->strokesInProgress(), 0u);
            EXPECT_EQ(plays("sc1.mp3"), 1u) << "the word button acted";
            EXPECT_EQ(plays("sc2.mp3"), 1u) << "the curve stroke was judged";
            // Its reward ends before the next round.
            run(4.0f);
            ASSERT_TRUE(LMSharePre::getBool("drawNoLine"));
        }
    }
}

// Several fingers draw at once, one trail each; the kind of stroke is shared, so in two zones only the kind of
// the stroke that began last grows.
TEST_F(StraightCurveModelTest, TwoFingersDrawTwoTrailsOfTheKindInForce) {
    const struct {
        Point second;
        size_t firstPoints, secondPoints;
    } cases[] = {{straight + Point(0, -60), 11, 11}, {curve, 1, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.second.x << "," << c.second.y);
        driver->touchDownAt(1, straight);
        driver->touchDownAt(2, c.second);
        driver->advance();
        for (int i = 1; i <= 5; ++i) {
            driver->touchMoveAt(1, straight + Point(12.0f * static_cast<float>(i), 0));
            driver->touchMoveAt(2, c.second + Point(12.0f * static_cast<float>(i), 0));
            driver->advance();
        }
        ASSERT_NE(model->trailOf(1), nullptr);
        ASSERT_NE(model->trailOf(2), nullptr);
        EXPECT_EQ(trailsShown(), 2u);
        EXPECT_EQ(model->trailOf(1)->getPath().size(), c.firstPoints);
        EXPECT_EQ(model->trailOf(2)->getPath().size(), c.secondPoints);
        driver->touchUpAt(1, straight);
        driver->touchUpAt(2, c.second);
        driver->advance();
        EXPECT_EQ(model->strokesInProgress(), 0u);
        EXPECT_EQ(trailsShown(), 0u);
        EXPECT_FALSE(drawSoundLooping());
        run(4.0f);
    }
}

// Two fingers tracing the same line: the first judged stroke locks the zone, so the second earns no second
// reward, whether it ends before or after the first reward appears.
TEST_F(StraightCurveModelTest, SecondStrokeOfALockedKindEarnsNoReward) {
    const size_t children = model->getChildrenCount();
    for (float gap : {0.1f, 0.7f}) {
        SCOPED_TRACE(gap);
        clearSounds();
        driver->touchDownAt(1, straight + Point(-100, 0));
        driver->touchDownAt(2, straight + Point(-100, -30));
        driver->advance();
        for (int i = 1; i <= 5; ++i) {
            driver->touchMoveAt(1, straight + Point(-100 + 20.0f * static_cast<float>(i), 0));
            driver->touchMoveAt(2, straight + Point(-100 + 20.0f * static_cast<float>(i), -30));
            driver->advance();
        }
        ASSERT_GE(model->trailOf(2)->getPath().size(), 8u);
        driver->touchUpAt(1, straight);
        driver->advance();
        run(gap);
        driver->touchUpAt(2, straight);
        driver->advance();
        EXPECT_EQ(plays("sc1.mp3"), 1u);
        run(0.6f);
        size_t things = 0;
        for (engine::Node* child : model->getChildren())
            if (child->getTag() == StraightModel::kStraightThingTag) ++things;
        EXPECT_EQ(things, 1u);
        run(6.0f);
        EXPECT_EQ(model->getChildByTag(StraightModel::kStraightThingTag), nullptr) << "no object is left behind";
        EXPECT_TRUE(LMSharePre::getBool("drawLine"));
        EXPECT_EQ(model->getChildrenCount(), children);
    }
}

TEST_F(StraightCurveModelTest, CurveRewardSwingsWithItsSoundUntilItEnds) {
    const struct {
        int variant;
        size_t minRepeats, maxRepeats;
    } cases[] = {{1, 4, 7}, {2, 3, 5}, {3, 2, 2}}; // the first play comes with the start
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        clearSounds();
        LMSharePre::setBool("drawNoLine", false);
        model->showScene(c.variant, 2);
        engine::Node* thing = model->getChildByTag(StraightModel::kCurveThingTag);
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(thing->getAnchorPoint(), Point(0.5f, 0));
        EXPECT_FLOAT_EQ(thing->getRotation(), LMValue::getFloat("sc.rotation" + std::to_string(c.variant)));
        EXPECT_EQ(LMSharePre::getInt("scType"), c.variant);
        EXPECT_FALSE(model->curvedLine()->isVisible());
        const std::string swing = "sounds/sc_sound" + std::to_string(c.variant) + "_2.mp3";
        run(LMValue::getFloat("sc.moveDur" + std::to_string(c.variant) + "_2") + 0.1f);
        EXPECT_EQ(model->getChildByTag(StraightModel::kCurveThingTag), nullptr);
        EXPECT_EQ(model->getChildByTag(StraightModel::kCurveMagicTag), nullptr);
        EXPECT_TRUE(LMSharePre::getBool("drawNoLine"));
        EXPECT_TRUE(model->curvedLine()->isVisible());
        const size_t repeats = plays(swing);
        EXPECT_GE(repeats, c.minRepeats);
        EXPECT_LE(repeats, c.maxRepeats);
        run(3.0f);
        EXPECT_EQ(plays(swing), repeats) << "the sound stops with the object";
        EXPECT_EQ(plays("sounds/sc_sound3_1.mp3"), c.variant == 3 ? 1u : 0u);
    }
}

TEST_F(StraightCurveModelTest, MemoryStaysFlatOverAHundredStrokes) {
    const size_t children = model->getChildrenCount();
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        const bool judged = i % 10 == 9;
        stroke(i % 3,
               judged ? across(i % 20 == 9 ? straight : curve) : std::vector<Point>{straight, straight + Point(8, 0)});
        if (judged) run(4.0f);
        ASSERT_EQ(model->strokesInProgress(), 0u);
        ASSERT_EQ(model->getChildrenCount(), children);
        ASSERT_FALSE(drawSoundLooping());
    }
}

TEST_F(StraightCurveModelTest, LeavingMidStrokeStopsTheDrawingSound) {
    stroke(0, across(straight, 3), false);
    ASSERT_TRUE(drawSoundLooping());
    // A second finger takes the next button.
    driver->touchDownAt(5, LMValue::getPoint("button.btn_next"));
    driver->advance();
    driver->touchUpAt(5, LMValue::getPoint("button.btn_next"));
    driver->advance();
    EXPECT_FALSE(LMSharePre::getBool("drawLine"));
    EXPECT_FALSE(LMSharePre::getBool("drawNoLine"));
    settle();
    EXPECT_EQ(currentName(), "ThickThinController");
    EXPECT_FALSE(drawSoundLooping());
    driver->touchUpAt(0, straight);
    driver->advance();
    EXPECT_FALSE(drawSoundLooping());
}

TEST_F(StraightCurveModelTest, PointDivisorFollowsTheContentScale) {
    EXPECT_FLOAT_EQ(model->returnLineFloat(), LMValue::getFloat("sc.pointScale"));
    engine::Director::getInstance()->setContentScaleFactor(2);
    EXPECT_FLOAT_EQ(model->returnLineFloat(), LMValue::getFloat("sc.pointScale_hd"));
    engine::Director::getInstance()->setContentScaleFactor(1);
}

} // namespace
