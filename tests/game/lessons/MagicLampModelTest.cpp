// The magic-lamp lesson played through injected touches on the sample assets.
#include "game/lessons/MagicLamp/MagicLampModel.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/textures/SpriteFrame.h"
#include "framework/Util/LMRandomUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/MagicLamp/AlaSprite.h"
#include "game/lessons/MagicLamp/BoxSprite.h"
#include "game/lessons/MagicLamp/MagicLampController.h"
#include "game/lessons/MagicLamp/MagicSprite.h"
#include "game/support/GameFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

// Adds the lesson's prefix: value("lampPos") reads the point "magicLamp.lampPos".
engine::Point value(const std::string& name) {
    return LMValue::getPoint("magicLamp." + name);
}
float number(const std::string& name) {
    return LMValue::getFloat("magicLamp." + name);
}

/// A seed after which the next LMRandomUtil::createInt(1, 3) answers the box number.
long seedDrawing(int box) {
    // Tries seeds from 1 upwards and has no other exit, so box must be a number the draw can give.
    // The trial uses up the draw, so the caller has to seed again with the answer.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (lorimat::LMRandomUtil::createInt(1, 3) == box) return seed;
    }
}

// Drives the lesson by tapping its nodes and running time. The genie's progress is read from the
// sheets his sprite shows, since each stage of the show has its own.
class MagicLampModelTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        startWith(new MagicLampController);
        model = static_cast<MagicLampModel*>(current()->getMediator("magicLayer"));
        ASSERT_NE(model, nullptr);
    }

    engine::Point worldCentre(engine::Node* node) const {
        // A node's position is relative to its parent, while the touches go in as world points.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    void tapNode(engine::Node* node) {
        driver->tapAt(worldCentre(node));
        driver->advance();
    }
    /// The sheet (one of the names) whose texture the sprite shows; "" when none.
    static std::string sheetOf(engine::Sprite* sprite, const std::vector<std::string>& frameIds) {
        for (const std::string& id : frameIds) {
            engine::SpriteFrame* frame = lorimat::LMTexture::getAnimFrame(id);
            // Compares textures, not frames, so one frame of a sheet is enough to recognise each
            // picture of that animation. The answer is the part of the name before the "@", as in
            // "magicLampScene/hand.plist".
            if (frame && frame->getTexture() == sprite->getTexture()) return id.substr(0, id.find('@'));
        }
        return "";
    }
    /// Runs frames for the seconds and answers the distinct sheets the genie showed while visible, in order.
    std::vector<std::string> watchGenie(float seconds) {
        static const std::vector<std::string> ids = {"magicLampScene/aladdinShow.plist@aladdinShow1.png",
                                                     "magicLampScene/hand.plist@hand1.png",
                                                     "magicLampScene/pandaFly.plist@fly1.png",
                                                     "magicLampScene/alahappy1.plist@happy1_1.png",
                                                     "magicLampScene/alahappy2.plist@happy2_1.png",
                                                     "magicLampScene/backSmoke.plist@aladdinBack1.png"};
        std::vector<std::string> seen;
        // One step is a sixtieth of a second: 1.5 s gives 90 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            driver->advance();
            // A hidden genie still holds a texture, which would otherwise put a sheet in the list
            // that nobody could see.
            if (!model->genie()->isVisible()) continue;
            std::string sheet = sheetOf(model->genie(), ids);
            // Drops repeats of the last entry alone. A sheet that returns after another one is
            // listed again: fly, happy, fly gives three entries.
            if (!sheet.empty() && (seen.empty() || seen.back() != sheet)) seen.push_back(sheet);
        }
        return seen;
    }
    /// Boxes with a scale above 0.
    std::vector<int> shownBoxes() const {
        // The boxes are hidden by shrinking them to scale 0, so isVisible() would not tell them
        // apart.
        std::vector<int> shown;
        for (int i = 1; i <= 2; ++i)
            if (model->box(i)->getScale() > 0) shown.push_back(i);
        return shown;
    }
    /// Sounds played since the last clearSounds(), the button click included.
    std::vector<std::string> sounds() const { return playedEffects(); }

    /// From the build to the genie hovering with one box shown.
    void bringTheGenieOut() {
        tapNode(model->lamp());
        run(5.0f);
    }

    MagicLampModel* model = nullptr;
};

TEST_F(MagicLampModelTest, BuildsTheLampWithItsSparkleAndHiddenGenieSmokeAndBoxes) {
    MagicSprite* lamp = model->lamp();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getZOrder(), 15);
    EXPECT_EQ(lamp->getPosition(), value("lampPos"));
    EXPECT_TRUE(lamp->getTouched());
    EXPECT_FALSE(lamp->isOut());
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(lamp->getChildByTag(MagicLampModel::kSparkleTag));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getPosition(), value("liziPos"));

    struct Hidden {
        int tag, z;
        const char* key;
    };
    // The burst at 12 covers the genie at 11, and both stay behind the lamp at 15; the other smoke
    // lies lowest at 0.
    for (Hidden h :
         {Hidden{MagicLampModel::kSmokeTag, 0, "smokePos"}, Hidden{MagicLampModel::kGenieTag, 11, "aladdinPos"},
          Hidden{MagicLampModel::kPenSmokeTag, 12, "pengPos"}}) {
        SCOPED_TRACE(h.tag);
        engine::Node* node = view()->getChildByTag(h.tag);
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->getZOrder(), h.z);
        EXPECT_EQ(node->getPosition(), value(h.key));
    }
    EXPECT_FALSE(model->genie()->getTouched());
    // The boxes sit on the two places, one each, unseen at scale 0.
    EXPECT_NE(model->box(1)->getPosition(), model->box(2)->getPosition());
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        BoxSprite* box = model->box(i);
        EXPECT_FLOAT_EQ(box->getScale(), 0);
        // The boxes take touches even while unseen; what keeps them from opening early is the
        // genie's state, not a switch of their own.
        EXPECT_TRUE(box->getTouched());
        EXPECT_TRUE(box->getFlag());
        // Which box gets which place is not fixed, so both are accepted; the check that their
        // positions differ rules out a shared place.
        EXPECT_TRUE(box->getPosition() == value("box1Pos") || box->getPosition() == value("box2Pos"));
    }
    EXPECT_EQ(view()->getChildByTag(MagicLampModel::kWord1Tag), nullptr);
    EXPECT_TRUE(played("ml.mp3"));
    EXPECT_TRUE(played("sounds/ml_san.mp3"));
}

TEST_F(MagicLampModelTest, AFullCycleShowsOneBoxAndPlaysItsSoundsAndAnimationsInOrder) {
    struct Case {
        int box;
    };
    for (Case c : {Case{1}, Case{2}}) {
        SCOPED_TRACE(c.box);
        restartEngine();
        startWith(new MagicLampController);
        model = static_cast<MagicLampModel*>(current()->getMediator("magicLayer"));
        clearSounds();
        // Seeded after the lesson is built and right before the tap, because a draw in between
        // would use up the chosen number.
        srand48(seedDrawing(c.box)); // the next draw is showBox's
        tapNode(model->lamp());
        EXPECT_TRUE(model->lamp()->isOut());

        std::vector<std::string> genie = watchGenie(5.0f);
        EXPECT_EQ(genie, (std::vector<std::string>{"magicLampScene/aladdinShow.plist", "magicLampScene/hand.plist",
                                                   "magicLampScene/pandaFly.plist"}));
        EXPECT_TRUE(model->genie()->getTouched());
        EXPECT_EQ(shownBoxes(), std::vector<int>{c.box});
        BoxSprite* box = model->box(c.box);
        // The shown box ends at the x of box1Pos, whichever of the two places it was given when
        // the lesson was built.
        EXPECT_NEAR(box->getPositionX(), value("box1Pos").x, 0.01f);
        ASSERT_NE(view()->getChildByTag(MagicLampModel::kWord1Tag), nullptr);
        // The exact order of the show: the genie's sounds, then the word with its click, then the
        // box.
        EXPECT_EQ(sounds(), (std::vector<std::string>{"sounds/ml_left.mp3", "sounds/ml_pandaShow.mp3",
                                                      "sounds/btn_click.mp3", "ml1.mp3", "sounds/ml_box.mp3"}));

        clearSounds();
        tapNode(box);
        EXPECT_FALSE(box->getTouched());
        // The store holds the box's tag, the base tag plus its number, and not the number alone.
        EXPECT_EQ(LMSharePre::getInt("myBoxType"), MagicLampModel::kBoxTag + c.box);
        for (int tag : {31, 32})
            EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(box->getChildByTag(tag)), nullptr) << tag;
        EXPECT_EQ(box->getChildByTag(33), nullptr);

        // Ends 0.1 s before the return is due, so the list holds the reaction and the renewed
        // hovering but nothing of the way back.
        genie = watchGenie(number("restartT") - 0.1f);
        EXPECT_EQ(genie, (std::vector<std::string>{"magicLampScene/alahappy1.plist", "magicLampScene/pandaFly.plist"}));
        EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/ml_clickBox.mp3"});

        // Back into the lamp: word 2 in place of word 1, the sparkles gone, the boxes shrink.
        clearSounds();
        // Starts before the return and runs 0.6 s, so it crosses the moment the genie turns back
        // and catches the changes made there.
        genie = watchGenie(0.6f);
        EXPECT_EQ(view()->getChildByTag(MagicLampModel::kWord1Tag), nullptr);
        EXPECT_NE(view()->getChildByTag(MagicLampModel::kWord2Tag), nullptr);
        EXPECT_EQ(box->getChildByTag(31), nullptr);
        EXPECT_EQ(box->getChildByTag(32), nullptr);
        EXPECT_FALSE(model->genie()->getTouched());
        EXPECT_EQ(sounds(), (std::vector<std::string>{"sounds/btn_click.mp3", "ml2.mp3", "sounds/ml_pandaBack.mp3"}));
        genie = watchGenie(1.0f);
        EXPECT_EQ(genie, std::vector<std::string>{"magicLampScene/backSmoke.plist"});
        EXPECT_FALSE(model->genie()->isVisible());
        // He is put back to his first place and size while hidden, which the next show relies on.
        EXPECT_EQ(model->genie()->getPosition(), value("aladdinPos"));
        EXPECT_FLOAT_EQ(model->genie()->getScale(), 1);
        EXPECT_TRUE(shownBoxes().empty());

        // The smoke ends, the lamp settles and takes taps again.
        run(1.0f + number("aladdinBT"));
        MagicSprite* lamp = model->lamp();
        EXPECT_FALSE(lamp->isOut());
        EXPECT_EQ(lamp->getPosition(), value("lampPos"));
        // The lamp settles at the configured normalScale, which need not be 1.
        EXPECT_FLOAT_EQ(lamp->getScale(), number("normalScale"));
        EXPECT_TRUE(lamp->getChildByTag(MagicLampModel::kSparkleTag)->isVisible());
        EXPECT_TRUE(lamp->getTouched());
        EXPECT_EQ(view()->getChildByTag(MagicLampModel::kWord2Tag), nullptr);
        EXPECT_FALSE(view()->getChildByTag(MagicLampModel::kSmokeTag)->isVisible());
        EXPECT_FALSE(view()->getChildByTag(MagicLampModel::kPenSmokeTag)->isVisible());
    }
}

TEST_F(MagicLampModelTest, ASecondCycleRunsLikeTheFirst) {
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        clearSounds();
        bringTheGenieOut();
        ASSERT_EQ(shownBoxes().size(), 1u);
        // The draw is not seeded here, so the test asks which box came out. The assertion before
        // it ensures that there is a first entry.
        BoxSprite* box = model->box(shownBoxes().front());
        EXPECT_TRUE(box->getTouched());
        // The box must be back on its first picture in the second round too: tag 21 shows
        // box1_1.png.
        EXPECT_EQ(box->getImage(), "magicLampScene/box" + std::to_string(box->getTag() - 20) + "_1.png");
        tapNode(box);
        EXPECT_NE(box->getChildByTag(31), nullptr);
        run(number("restartT") + 3.0f);
        EXPECT_TRUE(model->lamp()->getTouched());
        EXPECT_FALSE(model->lamp()->isOut());
        EXPECT_EQ(box->getChildByTag(31), nullptr);
        EXPECT_TRUE(shownBoxes().empty());
        EXPECT_TRUE(played("ml2.mp3"));
    }
}

TEST_F(MagicLampModelTest, ABoxTapWhileTheGenieDoesNotHoverPlaysOnlyTheClick) {
    bringTheGenieOut();
    BoxSprite* box = model->box(shownBoxes().front());
    tapNode(box);
    // The genie reacts: his touch is off, so a box tap now does nothing but click.
    ASSERT_FALSE(model->genie()->getTouched());
    // Turns one box number into the other: 3 - 1 = 2 and 3 - 2 = 1.
    BoxSprite* other = model->box(3 - (box->getTag() - 20));
    clearSounds();
    // Called directly, because the other box is shrunk to scale 0 and offers nothing to tap.
    model->openBox(other);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/ml_clickBox.mp3"});
    EXPECT_TRUE(other->getTouched());
    EXPECT_EQ(other->getChildByTag(31), nullptr);
    // The refused tap must not replace the box remembered from the accepted one.
    EXPECT_EQ(LMSharePre::getInt("myBoxType"), box->getTag());

    // On the way back, too.
    run(number("restartT"));
    // The return has begun, and the genie's touch has to be off in this stage as well as during
    // his reaction.
    ASSERT_FALSE(model->genie()->getTouched());
    clearSounds();
    model->openBox(box);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/ml_clickBox.mp3"});
    EXPECT_EQ(box->getChildByTag(31), nullptr);
}

TEST_F(MagicLampModelTest, LampTapsWhileTheGenieIsOutOnlyLightTheLamp) {
    tapNode(model->lamp());
    // Still rising: busy, so no light and no second show.
    clearSounds();
    tapNode(model->lamp());
    EXPECT_TRUE(sounds().empty());
    // Just the show's own action: the tap has added nothing to it.
    EXPECT_EQ(model->lamp()->numberOfRunningActions(), 1u);

    run(5.0f);
    clearSounds();
    tapNode(model->lamp());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(model->lamp()->numberOfRunningActions(), 1u); // "lamp_light", once
    run(1.0f);
    EXPECT_EQ(model->lamp()->numberOfRunningActions(), 0u);
    // The light ends on the sheet's frame lamp6 and leaves the lamp there.
    EXPECT_TRUE(
        model->lamp()->isFrameDisplayed(lorimat::LMTexture::getAnimFrame("magicLampScene/lamp.plist@lamp6.png")));
    EXPECT_EQ(shownBoxes().size(), 1u);
}

TEST_F(MagicLampModelTest, ATapOnTheSettlingLampStartsNoSecondCycle) {
    bringTheGenieOut();
    tapNode(model->box(shownBoxes().front()));
    // restartT, the box and genie's second, the back smoke (1 s): the lamp is settling now.
    run(number("restartT") + 1.05f);
    MagicSprite* lamp = model->lamp();
    // The lamp already counts as not out while it settles, so isOut() alone would let a tap start
    // a new show. The running action is what marks it as busy.
    ASSERT_FALSE(lamp->isOut());
    ASSERT_EQ(lamp->numberOfRunningActions(), 1u);
    clearSounds();
    tapNode(lamp);
    EXPECT_FALSE(played("sounds/ml_left.mp3"));
    EXPECT_FALSE(lamp->isOut());
    EXPECT_EQ(lamp->numberOfRunningActions(), 1u);

    // Once the settling time is over, the same tap has to start a show, which proves that the
    // earlier one was refused for its timing.
    run(number("aladdinBT"));
    EXPECT_FLOAT_EQ(lamp->getScale(), number("normalScale"));
    EXPECT_EQ(lamp->getPosition(), value("lampPos"));
    tapNode(lamp);
    EXPECT_TRUE(played("sounds/ml_left.mp3"));
    EXPECT_TRUE(lamp->isOut());
}

TEST_F(MagicLampModelTest, ATapOnTheHoveringGenieMakesHimFlyAndHoverAgain) {
    bringTheGenieOut();
    AlaSprite* genie = model->genie();
    ASSERT_TRUE(genie->getTouched());
    tapNode(genie);
    std::vector<std::string> seen = watchGenie(1.5f);
    ASSERT_FALSE(seen.empty());
    // Just the last sheet is checked: whatever he shows in between, he must be hovering again
    // within the 1.5 s.
    EXPECT_EQ(seen.back(), "magicLampScene/pandaFly.plist");
    EXPECT_TRUE(genie->getTouched());
    EXPECT_EQ(genie->numberOfRunningActions(), 2u); // the hover's frames and its moves
}

TEST_F(MagicLampModelTest, StopSceneEffectStopsTheShow) {
    bringTheGenieOut();
    model->stopSceneEffect();
    EXPECT_FALSE(view()->getTouchParent()->isEnabled());
    // Stopping has to reach the genie's actions and those the model runs on itself; a timer left
    // on the model could carry the show on.
    EXPECT_EQ(model->genie()->numberOfRunningActions(), 0u);
    EXPECT_EQ(model->numberOfRunningActions(), 0u);
}

} // namespace
