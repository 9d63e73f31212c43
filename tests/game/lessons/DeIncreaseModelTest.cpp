// The balloon lesson played through injected touches on the sample assets.
#include "game/lessons/DeIncrease/DeIncreaseModel.h"
#include "engine/base/Array.h"
#include "engine/textures/SpriteFrame.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/lessons/DeIncrease/Balloon.h"
#include "game/lessons/DeIncrease/DeIncreaseController.h"
#include "game/lessons/DeIncrease/Inflator.h"
#include "game/lessons/DeIncrease/PandaPuSprite.h"
#include "game/support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

// Growth of the balloon's scale per stroke and per release tick. A hold of ten strokes adds 1/3;
// eight release ticks add about 0.213.
constexpr float kPressStep = 1.0f / 30;
constexpr float kReleaseStep = 0.026666667f;
// Two seconds of flight at 60 frames a second.
constexpr unsigned kFlightFrames = 120;

// Positions and numbers are read from the loaded values instead of being repeated here, so the
// tests follow the layout when it changes.
engine::Point value(const std::string& name) {
    return LMValue::getPoint("DeIncrease_pos." + name);
}
float number(const std::string& name) {
    return LMValue::getFloat("DeIncrease_pos." + name);
}

// Drives the lesson by touches alone and reads the outcome from its nodes. Each balloon number
// from 1 to 12 has three nodes: one on the panda, one growing at the pump and one in flight, told
// apart by tag. Pumping grows the second, a full one hands over to the third, and its landing
// shows the first.
class DeIncreaseModelTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        startWith(new DeIncreaseController);
        model = static_cast<DeIncreaseModel*>(
            lorimat::LMDirector::getInstance()->getCurrentController()->getMediator("deincreaseLayer"));
        // The tests use the model without checking it, so a missing one has to end the test here.
        ASSERT_NE(model, nullptr);
    }

    /// Plays of the sound (engine path) so far.
    size_t effectPlays(const std::string& path) const {
        // Counts over the whole run, so a test after one particular play compares with an earlier
        // count or knows that there was none.
        std::vector<std::string> played = playedEffects();
        return static_cast<size_t>(std::count(played.begin(), played.end(), path));
    }
    // Rounded, not cut off, so that a float product just below a whole number does not lose a
    // frame.
    static unsigned frames(float seconds) { return static_cast<unsigned>(std::lround(seconds * 60)); }

    Inflator* pump() const { return model->pump(); }
    PandaPuSprite* panda() const { return model->panda(); }
    // Valid tags are 1 to 12. A burst or not yet filled balloon remains a child of the panda and
    // is merely hidden.
    Balloon* bunch(int i) const { return static_cast<Balloon*>(panda()->getChildByTag(i)); }
    Balloon* grow(int i) const { return static_cast<Balloon*>(view()->getChildByTag(i + DeIncreaseModel::kGrowTag)); }
    Balloon* fly(int i) const { return static_cast<Balloon*>(view()->getChildByTag(i + DeIncreaseModel::kFlyTag)); }
    size_t missingCount() const { return model->getMissing()->count(); }
    bool isMissing(int i) const { return model->getMissing()->containsObject(bunch(i)); }
    // The position is in the parent's space, so the parent does the conversion. It is the centre
    // only for nodes anchored at their middle.
    engine::Point worldCentre(engine::Node* node) const {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The pump is anchored at the middle of its base, so the touch goes 60 higher to land on the
    // handle.
    engine::Point pumpPoint() const { return worldCentre(pump()) + engine::Point(0, 60); }
    size_t strokes() const { return effectPlays("sounds/in_decrease/daqi.mp3"); }
    bool shows(engine::Node* sprite, const std::string& frameId) const {
        return static_cast<engine::Sprite*>(sprite)->isFrameDisplayed(lorimat::LMTexture::getAnimFrame(frameId));
    }

    /// Holds the handle for `frames` frames (one stroke each, at most ten), then lets go and runs one frame.
    void hold(unsigned frames) {
        // The touch takes up the first frame and the last stroke comes in the closing one, so
        // hold(1) gives exactly one stroke.
        driver->touchDownAt(1, pumpPoint());
        driver->advance(frames);
        driver->touchUpAt(1, pumpPoint());
        driver->advance();
    }
    /// Pumps until a flying balloon sets off; answers its number, 0 when none did within the strokes.
    int pumpUntilFlight(int maxHolds = 10) {
        for (int n = 0; n < maxHolds; ++n) {
            driver->touchDownAt(1, pumpPoint());
            // Twenty frames cover the touch, the ten strokes a hold allows and the start of the
            // spring back.
            for (int f = 0; f < 20; ++f) {
                driver->advance();
                if (int i = flyingBalloon()) {
                    // The driver counts the frames already run, so the one just finished has the
                    // index one below.
                    flightFrame = driver->frame() - 1;
                    // The finger is lifted on this path too; left down, it would still hold the
                    // handle when the next call presses it.
                    driver->touchUpAt(1, pumpPoint());
                    driver->advance();
                    return i;
                }
            }
            driver->touchUpAt(1, pumpPoint());
            driver->advance(20); // the release ticks end
        }
        return 0;
    }
    // Balloons are numbered from 1, which leaves 0 free to mean that none is in flight.
    int flyingBalloon() const {
        for (int i = 1; i <= DeIncreaseModel::kBalloonCount; ++i)
            if (fly(i)->isVisible()) return i;
        return 0;
    }
    /// Runs frames until `frames` frames have run in all.
    void advanceUntil(unsigned long total) {
        // Does nothing when the total has already been reached, so targets within a test must come
        // in rising order.
        while (driver->frame() < total)
            driver->advance();
    }
    /// Runs frames until the frame `seconds` after the flight's start has run (the flight lands at 2 s).
    void advanceIntoFlight(float seconds) { advanceUntil(flightFrame + 1 + frames(seconds)); }
    /// Fills the balloon the pump works on and lets it join the bunch; answers its number.
    int fillNext() {
        // Starts from whatever the balloon has been filled to. The wait ends three frames after
        // the landing, one of the frames having been run by pumpUntilFlight. An answer of 0 means
        // that no flight began, so callers assert on it.
        int flown = pumpUntilFlight();
        driver->advance(kFlightFrames + 2);
        return flown;
    }
    void tapNode(engine::Node* node) {
        // The place is worked out at the moment of the tap, so a node that is moving is hit where
        // it stands now.
        driver->tapAt(worldCentre(node));
        driver->advance();
    }
    void writeValues(const std::string& file, const std::string& body) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before it is loaded.
        std::ofstream(dataFolder + file) << "<values namespace=\"DeIncrease_pos\"><Value>" << body
                                         << "</Value></values>";
        LMValue::getInstance()->load(dataFolder + file);
    }

    DeIncreaseModel* model = nullptr;
    unsigned long flightFrame = 0; // index of the frame in which the last flight began
};

TEST_F(DeIncreaseModelTest, StartsWithTwoBalloonsOnThePandaAndBalloonThreeAtThePump) {
    // Balloons 1 and 2 are on the bunch from the start, the other ten are listed as missing, and
    // just number 3 is shown at the pump.
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(bunch(i), nullptr);
        EXPECT_EQ(bunch(i)->isVisible(), i <= 2);
        EXPECT_EQ(bunch(i)->getTouched(), i <= 2);
        EXPECT_EQ(isMissing(i), i > 2);
        // Each bunch balloon has a companion child tagged 70 above its number, drawn behind it. It
        // is shown and hidden along with the balloon.
        EXPECT_EQ(bunch(i)->getChildByTag(i + 70)->getZOrder(), -1);
        EXPECT_EQ(grow(i)->isVisible(), i == 3);
        EXPECT_FLOAT_EQ(grow(i)->getScale(), number("growScale"));
        EXPECT_EQ(grow(i)->getReady(), 1);
        EXPECT_EQ(grow(i)->getAnchorPoint(), engine::Point(0.01f, 0.25f));
        EXPECT_FALSE(fly(i)->isVisible());
        EXPECT_EQ(fly(i)->getZOrder(), LMValue::getInt("DeIncrease_pos.deOrder" + std::to_string(i)) + 30);
    }
    // The list begins in rising order with 3 in front. Later choices come from its end.
    EXPECT_EQ(static_cast<engine::Node*>(model->getMissing()->objectAtIndex(0))->getTag(), 3);
    EXPECT_EQ(panda()->getPosition(), value("panda"));
    EXPECT_EQ(pump()->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(LMSharePre::getInt("curGrowType"), 3);
    EXPECT_FALSE(LMSharePre::getBool("ballFly"));
    EXPECT_FALSE(LMSharePre::getBool("deReset"));
    EXPECT_FALSE(view()->getChildByTag(DeIncreaseModel::kScoreTag)->isVisible());
    EXPECT_EQ(effectPlays("de_increase.mp3"), 1u);
}

TEST_F(DeIncreaseModelTest, GuideHandBlinksAfterASecond) {
    auto* hand = static_cast<lorimat::LMSprite*>(view()->getChildByTag(DeIncreaseModel::kGuideHandTag));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getZOrder(), 11);
    // The scene runs from the first frame on: frame n ends n/60 s into it.
    struct Step {
        unsigned long frame;
        const char* image;
    };
    // The image changes at one second and then every 12 frames, 0.2 s. Frames 59 and 71 are the
    // last ones before a change, so a blink that comes one frame early is noticed.
    for (Step s : {Step{59, "deHand1"}, Step{60, "deHand2"}, Step{71, "deHand2"}, Step{72, "deHand1"},
                   Step{84, "deHand2"}, Step{96, "deHand1"}}) {
        advanceUntil(s.frame);
        EXPECT_EQ(hand->getImage(), std::string("DeIncreaseScene/") + s.image + ".png") << s.frame;
    }
}

TEST_F(DeIncreaseModelTest, HeldHandlePumpsOncePerFrameTenTimesThenSpringsBack) {
    driver->touchDownAt(1, pumpPoint());
    driver->advance(); // the touch arrives
    EXPECT_EQ(strokes(), 0u);
    for (unsigned k = 1; k <= 10; ++k) {
        driver->advance();
        ASSERT_EQ(strokes(), k);
        // Each stroke lowers the handle by a twelfth, so after ten it stands at 2/12 of its
        // height, and the balloon has grown by 1/3.
        EXPECT_NEAR(pump()->getScaleY(), 1 - k / 12.0f, 1e-5);
        EXPECT_NEAR(grow(3)->getScale(), number("growScale") + k * kPressStep, 1e-5);
    }
    // The eleventh frame makes no stroke. It turns the pump to springing back and takes the stroke
    // tick off the schedule, although the finger is still down.
    driver->advance();
    EXPECT_EQ(strokes(), 10u);
    EXPECT_TRUE(pump()->isSprung());
    EXPECT_FALSE(pump()->isScheduled(engine::selector(pump(), &Inflator::pushDown)));
    driver->advance(frames(0.3f));
    EXPECT_FLOAT_EQ(pump()->getScaleY(), 1.0f);

    // The finger's release after the spring is ignored: no release ticks.
    const float scale = grow(3)->getScale();
    driver->touchUpAt(1, pumpPoint());
    // Eight release ticks would need 16 frames, so 30 are enough to show any that had been started
    // by mistake.
    driver->advance(30);
    EXPECT_FALSE(pump()->isSprung());
    EXPECT_FALSE(pump()->isReleased());
    EXPECT_FLOAT_EQ(grow(3)->getScale(), scale);
    EXPECT_EQ(strokes(), 10u);
}

TEST_F(DeIncreaseModelTest, ReleaseGivesEightGrowthStepsFirstAndSevenLater) {
    struct Case {
        unsigned releaseSteps;
    };
    // With the stroke included, the first release adds 1/30 + 8 * 0.0267, about 0.247, and the
    // later ones about 0.22.
    for (Case c : {Case{8}, Case{7}, Case{7}}) {
        SCOPED_TRACE(c.releaseSteps);
        // Taken anew in each round because growth adds up over the three holds.
        const float before = grow(3)->getScale();
        hold(1); // one stroke, then the release
        EXPECT_TRUE(pump()->isReleased());
        EXPECT_TRUE(pump()->isScheduled(engine::selector(pump(), &Inflator::pushDown1)));
        // A release tick every 0.02 s: at 60 frames a second, one every second frame.
        for (unsigned step = 1; step <= c.releaseSteps; ++step) {
            // Checked after each pair of frames, so the pace of the ticks is tested and not just
            // their sum.
            driver->advance(2);
            EXPECT_NEAR(grow(3)->getScale(), before + kPressStep + step * kReleaseStep, 1e-5) << step;
        }
        EXPECT_FALSE(pump()->isScheduled(engine::selector(pump(), &Inflator::pushDown1)));
        EXPECT_FALSE(pump()->isScheduled(engine::selector(pump(), &Inflator::pushDown)));
        EXPECT_FALSE(pump()->isReleased());
        EXPECT_FLOAT_EQ(pump()->getTickTime(), 0.02f);
        // More frames after the last tick, to show that the growth has really ended and the handle
        // is back at full height.
        driver->advance(10);
        EXPECT_NEAR(grow(3)->getScale(), before + kPressStep + c.releaseSteps * kReleaseStep, 1e-5);
        EXPECT_FLOAT_EQ(pump()->getScaleY(), 1.0f);
    }
    // Three holds, three strokes: release ticks let the balloon grow without playing the stroke
    // sound.
    EXPECT_EQ(strokes(), 3u);
}

TEST_F(DeIncreaseModelTest, PressDuringReleaseTicksDoesNotPump) {
    hold(1);
    // One of the eight ticks has run by now, so the second finger comes down in the middle of the
    // release.
    driver->advance(2);
    driver->touchDownAt(2, pumpPoint());
    driver->advance(40); // the release ticks end, and with them the press
    EXPECT_EQ(strokes(), 1u);
    EXPECT_FALSE(pump()->isScheduled(engine::selector(pump(), &Inflator::pushDown)));
    // One stroke and the full eight ticks: the second press neither adds a stroke nor cuts the
    // release short.
    const float afterFirst = number("growScale") + kPressStep + 8 * kReleaseStep;
    EXPECT_NEAR(grow(3)->getScale(), afterFirst, 1e-5);

    // Letting go of that press starts release ticks of its own.
    driver->touchUpAt(2, pumpPoint());
    driver->advance(30);
    EXPECT_EQ(strokes(), 1u);
    // The second press made no stroke, yet its release still brings the seven ticks of a later
    // release.
    EXPECT_NEAR(grow(3)->getScale(), afterFirst + 7 * kReleaseStep, 1e-5);
}

TEST_F(DeIncreaseModelTest, FullBalloonFliesOnTheNextStrokeAndJoinsTheBunch) {
    float last = grow(3)->getScale();
    engine::Point lastPosition = grow(3)->getPosition();
    driver->touchDownAt(1, pumpPoint());
    driver->advance();
    int flown = 0;
    // The bound ends the loop if no balloon ever sets off; the assertion after it then reports 0
    // instead of 3.
    for (int frame = 0; frame < 200 && !flown; ++frame) {
        if (pump()->isSprung()) { // held to the bottom: press again
            driver->touchUpAt(1, pumpPoint());
            driver->advance(20);
            driver->touchDownAt(1, pumpPoint());
        }
        driver->advance();
        if ((flown = flyingBalloon())) break;
        // Compares the step really taken, so the same check holds for strokes and release ticks,
        // whose sizes differ.
        if (grow(3)->getScale() != last) {
            // Each stroke grows the balloon and moves it up and to the left.
            const float step = grow(3)->getScale() - last;
            EXPECT_NEAR(grow(3)->getPositionY() - lastPosition.y, number("clickCan1") * step, 1e-3);
            EXPECT_NEAR(lastPosition.x - grow(3)->getPositionX(), number("clickCan2") * step, 1e-3);
            EXPECT_LT(last, 1.0f); // the stroke that reaches 1 still grows it
        }
        last = grow(3)->getScale();
        lastPosition = grow(3)->getPosition();
    }
    ASSERT_EQ(flown, 3);
    flightFrame = driver->frame() - 1;
    // The balloon was already full in the frame before. Reaching a scale of 1 does not start the
    // flight; the stroke after it does.
    EXPECT_GE(last, 1.0f);
    EXPECT_FALSE(grow(3)->isVisible());
    // The growing node goes back to its starting place and size at once, ready for the next time
    // this number is filled.
    EXPECT_EQ(grow(3)->getPosition(), value("grow"));
    EXPECT_FLOAT_EQ(grow(3)->getScale(), number("growScale"));
    EXPECT_FALSE(view()->getChildByTag(DeIncreaseModel::kGuideHandTag)->isVisible());
    EXPECT_TRUE(LMSharePre::getBool("ballFly"));

    // Strokes during the flight grow nothing.
    driver->touchUpAt(1, pumpPoint());
    driver->advance(20);
    // A full hold of ten strokes while the balloon is in the air, as a child would do who does not
    // wait.
    hold(10);
    EXPECT_FALSE(grow(3)->isVisible());
    EXPECT_FLOAT_EQ(grow(3)->getScale(), number("growScale"));

    // Half way at half time, towards the bunch place lowered by verticalPos.
    engine::Point target = panda()->convertToWorldSpace(bunch(3)->getPosition());
    target.y -= number("verticalPos");
    const engine::Point begin = value("flyBegin");
    advanceIntoFlight(1.0f);
    // The flight runs in a straight line at constant speed, so after one of its two seconds it is
    // at the midpoint.
    EXPECT_NEAR(fly(3)->getPositionX(), (begin.x + target.x) / 2, 0.01f);
    EXPECT_NEAR(fly(3)->getPositionY(), (begin.y + target.y) / 2, 0.01f);
    // One frame before landing nothing has changed hands: the flying balloon is visible, its place
    // on the bunch is not, and the word is unspoken.
    advanceIntoFlight(2.0f - 1.0f / 60);
    EXPECT_TRUE(fly(3)->isVisible());
    EXPECT_FALSE(bunch(3)->isVisible());
    EXPECT_EQ(effectPlays("increase.mp3"), 0u);

    // In this one frame the flying node hides and returns to its start, and the bunch balloon
    // appears, takes taps again and leaves the missing list.
    advanceIntoFlight(2.0f);
    EXPECT_FALSE(fly(3)->isVisible());
    EXPECT_EQ(fly(3)->getPosition(), begin);
    EXPECT_TRUE(bunch(3)->isVisible());
    EXPECT_TRUE(bunch(3)->getTouched());
    EXPECT_TRUE(bunch(3)->getChildByTag(73)->isVisible());
    EXPECT_FALSE(isMissing(3));
    EXPECT_EQ(effectPlays("increase.mp3"), 1u);
    auto* score = static_cast<lorimat::LMSprite*>(view()->getChildByTag(DeIncreaseModel::kScoreTag));
    EXPECT_TRUE(score->isVisible());
    EXPECT_EQ(score->getImage(), "DeIncreaseScene/score.png");
    // The next balloon is the last of the missing list, and the pump works again.
    EXPECT_EQ(LMSharePre::getInt("curGrowType"), 12);
    EXPECT_FALSE(LMSharePre::getBool("ballFly"));
    hold(1);
    EXPECT_TRUE(grow(12)->isVisible());
    EXPECT_GT(grow(12)->getScale(), number("growScale"));
    // One second is enough for the score mark to fade out completely.
    driver->advance(frames(1.0f));
    EXPECT_EQ(score->getOpacity(), 0);
}

TEST_F(DeIncreaseModelTest, PlayedToTheLastBalloonThePandaRisesAndTheFreeLoopBegins) {
    // Balloon 3 is at the pump from the start. After that the last of the missing list is taken
    // each time, so the rest come from 12 down to 4.
    const int order[] = {3, 12, 11, 10, 9, 8, 7, 6, 5, 4};
    for (size_t n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        const float pandaYBefore = panda()->getPositionY();
        int flown = pumpUntilFlight();
        ASSERT_EQ(flown, order[n]);
        const float wasY = panda()->getPositionY();
        driver->advance(kFlightFrames + 1);
        ASSERT_TRUE(bunch(flown)->isVisible());
        EXPECT_EQ(missingCount(), 9 - n);
        // The first three joins leave 9, 8 and 7 missing and the panda stays low. The fourth
        // leaves 6 and sends it up.
        if (missingCount() > 6) {
            EXPECT_EQ(panda()->getPosition(), value("panda"));
        } else if (missingCount() == 6) {
            // The rise takes (pandaUp.y - panda.y) / pandaV seconds; a tap while it moves does nothing.
            EXPECT_FLOAT_EQ(wasY, pandaYBefore);
            // Distance over speed, taken from the loaded values, so the check holds for any layout
            // with a positive speed.
            const float seconds = (value("pandaUp").y - wasY) / number("pandaV");
            driver->advance(frames(seconds / 2) - 1);
            // The tolerance allows for the few frames that the rise had already run when the wait
            // began.
            EXPECT_NEAR(panda()->getPositionY(), (wasY + value("pandaUp").y) / 2, 2.0f);
            // The panda ignores the tap while it has a movement running. The same tap after the
            // arrival is answered.
            tapNode(panda());
            EXPECT_EQ(effectPlays("sounds/in_decrease/pumo.mp3"), 0u);
            driver->advance(frames(seconds / 2) + 1);
            EXPECT_EQ(panda()->getPosition(), value("pandaUp"));
            tapNode(panda());
            EXPECT_EQ(effectPlays("sounds/in_decrease/pumo.mp3"), 1u);
            driver->advance();
            EXPECT_TRUE(shows(panda(), "DeIncreaseScene/panda.plist@sayhello2.png"));
            driver->advance(frames(1.0f));
            EXPECT_TRUE(shows(panda(), "DeIncreaseScene/panda.plist@sayhello1.png"));
        } else {
            driver->advance(frames(2.0f));
            EXPECT_EQ(panda()->getPosition(), value("pandaUp"));
        }
    }
    EXPECT_EQ(missingCount(), 0u);
    // The counter moves to 1 when nothing is missing any more, and names the balloon that the free
    // loop fills first.
    EXPECT_EQ(model->getLoopCounter(), 1);

    // The free loop fills the balloons in turn, each joining a balloon already shown.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // The first stroke of a round is what sets the balloon's ready flag to 0 and raises
        // deReset, so both are read before the filling goes on.
        hold(1);
        EXPECT_EQ(grow(i)->getReady(), 0);
        EXPECT_TRUE(LMSharePre::getBool("deReset"));
        EXPECT_EQ(fillNext(), i);
        EXPECT_EQ(model->getLoopCounter(), i + 1);
        // The balloon that lands is already on the bunch, so the list has nothing to lose and
        // stays empty.
        EXPECT_EQ(missingCount(), 0u);
    }
}

// The sample layout at the panda's high place: the full bunch stays on the screen and clear of the word, the
// score mark and the bar.
TEST_F(DeIncreaseModelTest, TheRaisedFullBunchLeavesTheWordsAndButtonsFree) {
    for (int n = 0; n < 10; ++n)
        ASSERT_NE(fillNext(), 0);
    // The rise began with the fourth fill; this wait makes sure that the boxes are measured at
    // rest.
    driver->advance(frames(2.0f));
    ASSERT_EQ(panda()->getPosition(), value("pandaUp"));
    // A bounding box is in the parent's space, and the panda's children and the view's children
    // have different parents, so both go to world space.
    auto worldBox = [](engine::Node* node) {
        return node->getParent()->nodeToWorldTransform().apply(node->getBoundingBox());
    };
    std::vector<engine::Node*> others = {view()->getChildByTag(DeIncreaseModel::kScoreTag)};
    // Buttons are picked by type, so a button added to the scene later is included and the count
    // below has to be adjusted.
    for (engine::Node* child : view()->getChildren())
        if (dynamic_cast<lorimat::LMButton*>(child)) others.push_back(child);
    ASSERT_EQ(others.size(), 7u); // score mark, word, five buttons
    const engine::Rect screen(0, 0, 1024, 768);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect box = worldBox(bunch(i));
        // Two opposite corners inside the screen mean that the whole box is inside.
        EXPECT_TRUE(screen.containsPoint(box.origin) && screen.containsPoint({box.getMaxX(), box.getMaxY()}));
        for (engine::Node* other : others)
            EXPECT_FALSE(box.intersectsRect(worldBox(other))) << other->getTag();
    }
}

TEST_F(DeIncreaseModelTest, BurstsPlayTheirColourHideTheBalloonAndSinkThePanda) {
    for (int n = 0; n < 10; ++n)
        ASSERT_NE(fillNext(), 0);
    driver->advance(frames(2.0f));
    ASSERT_EQ(missingCount(), 0u);
    ASSERT_EQ(panda()->getPosition(), value("pandaUp"));

    // Indexed by balloon number, so entry 0 is never read. Balloon 7, for example, bursts with the
    // frames of color1.
    const int colour[13] = {0, 3, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1};
    for (int i = 12; i >= 1; --i) {
        SCOPED_TRACE(i);
        // Taken before the tap, because earlier rounds have already added their own bursts to the
        // count.
        const size_t pops = effectPlays("sounds/in_decrease/po.mp3");
        tapNode(bunch(i));
        EXPECT_EQ(effectPlays("sounds/in_decrease/po.mp3"), pops + 1);
        // Taps are refused from the moment of the burst, but the node stays visible until its puff
        // has played.
        EXPECT_FALSE(bunch(i)->getTouched());
        EXPECT_FALSE(bunch(i)->getChildByTag(i + 70)->isVisible());
        // A burst balloon goes to the end of the list, and the pump takes from the end, so it
        // would be the next to be filled.
        EXPECT_EQ(static_cast<engine::Node*>(model->getMissing()->lastObject()), bunch(i));
        driver->advance();
        const std::string puff =
            "DeIncreaseScene/color" + std::to_string(colour[i]) + ".plist@color" + std::to_string(colour[i]) + "_1.png";
        EXPECT_TRUE(shows(bunch(i), puff)) << puff;
        driver->advance(frames(0.5f));
        EXPECT_FALSE(bunch(i)->isVisible());
        // The normal image is put back while the balloon is hidden, so it does not reappear as the
        // last frame of the puff.
        EXPECT_EQ(bunch(i)->getImage(), "DeIncreaseScene/balloon.plist@balloon_" + std::to_string(i) + ".png");
        // A burst balloon takes no taps until it is filled again.
        tapNode(bunch(i));
        EXPECT_EQ(effectPlays("sounds/in_decrease/po.mp3"), pops + 1);
        // Seven or more missing: the panda heads down.
        if (missingCount() > 6) {
            EXPECT_LT(panda()->getPositionY(), value("pandaUp").y);
        }
    }
    driver->advance(frames(3.0f));
    EXPECT_EQ(panda()->getPosition(), value("panda"));
}

// A burst stops the panda's actions to move it; a wave stopped half-way leaves it on its resting frame.
TEST_F(DeIncreaseModelTest, ABurstMidWaveLeavesThePandaResting) {
    const std::string resting = PandaPuSprite::kRestingFrame;
    // With nothing running, a change of the panda's frame after the tap can come only from the
    // wave.
    ASSERT_EQ(panda()->numberOfRunningActions(), 0u);
    tapNode(panda());
    // The wave is over within a second, so 0.3 s is in the middle of it.
    driver->advance(frames(0.3f));
    ASSERT_FALSE(shows(panda(), resting)) << "the panda does not wave";

    tapNode(bunch(1));
    EXPECT_TRUE(shows(panda(), resting));
}

TEST_F(DeIncreaseModelTest, WordButtonShowsOneWordAndSpeaksItAgain) {
    // Counts the nodes with the tag instead of looking one up, since a lookup would not notice a
    // second word lying on top of the first.
    auto words = [&](int tag) {
        int n = 0;
        for (engine::Node* child : view()->getChildren())
            n += child->getTag() == tag;
        return n;
    };
    tapNode(bunch(1));
    EXPECT_EQ(words(DeIncreaseModel::kDecreaseWordTag), 1);
    EXPECT_EQ(words(DeIncreaseModel::kIncreaseWordTag), 0);
    // The burst word is spoken 0.5 s after the tap.
    EXPECT_EQ(effectPlays("decrease.mp3"), 0u);
    // Stops short of the half second, as the tap has used up time already; two more frames then
    // have to bring the word.
    driver->advance(frames(0.5f) - 2);
    EXPECT_EQ(effectPlays("decrease.mp3"), 0u);
    driver->advance(2);
    EXPECT_EQ(effectPlays("decrease.mp3"), 1u);

    // A second burst in a row must replace the word and not add another.
    tapNode(bunch(2));
    EXPECT_EQ(words(DeIncreaseModel::kDecreaseWordTag), 1);
    EXPECT_EQ(words(DeIncreaseModel::kIncreaseWordTag), 0);

    // A join swaps the word for the other kind and speaks it without a tap.
    ASSERT_NE(fillNext(), 0);
    EXPECT_EQ(words(DeIncreaseModel::kDecreaseWordTag), 0);
    EXPECT_EQ(words(DeIncreaseModel::kIncreaseWordTag), 1);
    EXPECT_EQ(effectPlays("increase.mp3"), 1u);
    tapNode(view()->getChildByTag(DeIncreaseModel::kIncreaseWordTag));
    EXPECT_EQ(effectPlays("increase.mp3"), 2u);

    ASSERT_NE(fillNext(), 0);
    EXPECT_EQ(words(DeIncreaseModel::kIncreaseWordTag), 1);
    EXPECT_EQ(words(DeIncreaseModel::kDecreaseWordTag), 0);
}

TEST_F(DeIncreaseModelTest, BurstDuringAFreeLoopFlightNeitherStartsASecondFlightNorSkipsABalloon) {
    for (int n = 0; n < 10; ++n)
        ASSERT_NE(fillNext(), 0);
    ASSERT_EQ(model->getLoopCounter(), 1);

    // The flying balloon is number 1, so a burst of 5 puts into the missing list a balloon that is
    // not the one about to land.
    ASSERT_EQ(pumpUntilFlight(), 1);
    tapNode(bunch(5));
    ASSERT_TRUE(isMissing(5));
    // The child keeps pumping during the flight: nothing grows, nothing else flies.
    for (int n = 0; n < 4; ++n)
        hold(12);
    EXPECT_TRUE(LMSharePre::getBool("ballFly"));
    EXPECT_FALSE(grow(5)->isVisible());
    EXPECT_FLOAT_EQ(grow(5)->getScale(), number("growScale"));
    EXPECT_EQ(flyingBalloon(), 1);
    for (int i = 2; i <= 12; ++i)
        EXPECT_FALSE(fly(i)->isVisible()) << i;

    driver->advance(kFlightFrames);
    EXPECT_FALSE(LMSharePre::getBool("ballFly"));
    EXPECT_EQ(LMSharePre::getInt("curGrowType"), 5);
    // The landing does not move the counter, because balloon 5 is missing and goes first. The loop
    // resumes only when the list is empty again.
    EXPECT_EQ(model->getLoopCounter(), 1);
    EXPECT_EQ(fillNext(), 5);
    EXPECT_EQ(missingCount(), 0u);
    // The loop goes on with the balloon after the one that flew.
    EXPECT_EQ(model->getLoopCounter(), 2);
    EXPECT_EQ(fillNext(), 2);
    EXPECT_EQ(model->getLoopCounter(), 3);
}

// Between the last join and the first stroke of the free loop the pump's balloon is still the one that joined
// last: a burst then must make the pump fill the burst balloon, not that one again.
TEST_F(DeIncreaseModelTest, BurstOfTheFullBunchBeforeTheLoopPumpsFillsTheBurstBalloon) {
    for (int n = 0; n < 10; ++n)
        ASSERT_NE(fillNext(), 0);
    ASSERT_EQ(missingCount(), 0u);
    driver->advance(frames(2.0f));
    // Number 4 was the tenth to join, so the pump's number has to change from 4 to 12 here, with
    // no stroke to start it.
    tapNode(bunch(12));
    driver->advance(frames(0.5f));
    EXPECT_EQ(LMSharePre::getInt("curGrowType"), 12);
    EXPECT_EQ(fillNext(), 12);
    EXPECT_EQ(missingCount(), 0u);
    EXPECT_TRUE(bunch(12)->isVisible());
}

TEST_F(DeIncreaseModelTest, BalloonBurstJustBeforeTheLoopFlightReachesItStaysOnTheBunch) {
    for (int n = 0; n < 10; ++n)
        ASSERT_NE(fillNext(), 0);
    ASSERT_EQ(pumpUntilFlight(), 1);
    // The burst at 1.8 s ends its puff at 2.2 s, and the landing at 2 s falls in between. The join
    // has to stop the puff, or its end would hide the balloon again.
    advanceIntoFlight(1.8f); // the puff (0.4 s) is still running when the flight lands
    tapNode(bunch(1));
    EXPECT_TRUE(isMissing(1));
    advanceIntoFlight(2.0f);
    EXPECT_TRUE(bunch(1)->isVisible());
    EXPECT_TRUE(bunch(1)->getTouched());
    EXPECT_EQ(missingCount(), 0u);
    // Waits until well after the puff would have ended, so a late hide would show.
    driver->advance(frames(1.0f));
    EXPECT_TRUE(bunch(1)->isVisible());
    EXPECT_TRUE(shows(bunch(1), "DeIncreaseScene/balloon.plist@balloon_1.png"));
    EXPECT_EQ(model->getLoopCounter(), 2);
}

TEST_F(DeIncreaseModelTest, PandaSpeedOfZeroOrLessMovesThePandaAtOnce) {
    struct Case {
        const char* speed;
        int balloon;
        float lowY;
    };
    // Time is distance over speed, so 0 would divide by zero and -20 would give a negative
    // duration. The low place differs between the cases, so the second one has to move the panda
    // again.
    for (Case c : {Case{"0", 1, 150}, Case{"-20", 2, 190}}) {
        SCOPED_TRACE(c.speed);
        writeValues(std::string("speed") + c.speed + ".xml", std::string("<float name=\"pandaV\">") + c.speed +
                                                                 "</float><point name=\"panda\">720," +
                                                                 std::to_string(static_cast<int>(c.lowY)) + "</point>");
        // With 11 and then 12 balloons missing, a burst sends the panda to its low place. Another
        // balloon is used in the second case because the first no longer takes taps.
        tapNode(bunch(c.balloon));
        EXPECT_EQ(panda()->getPosition(), engine::Point(720, c.lowY));
        EXPECT_EQ(panda()->numberOfRunningActions(), 0u);
    }
}

TEST_F(DeIncreaseModelTest, StopSceneEffectEndsPumpingAndTheHandsBlink) {
    driver->touchDownAt(1, pumpPoint());
    // One frame for the touch and two strokes, which leaves the pump in the middle of a hold.
    driver->advance(3);
    auto* hand = static_cast<lorimat::LMSprite*>(view()->getChildByTag(DeIncreaseModel::kGuideHandTag));
    model->stopSceneEffect();
    const size_t pumped = strokes();
    // The finger stays down all the while. Two seconds also go past the time at which the hand
    // would have begun to blink.
    driver->advance(frames(2.0f));
    EXPECT_EQ(strokes(), pumped);
    EXPECT_EQ(hand->getImage(), "DeIncreaseScene/deHand1.png");
    EXPECT_FALSE(view()->getTouchParent()->isEnabled());
}

} // namespace
