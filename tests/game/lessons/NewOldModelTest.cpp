// The new/old lesson played through injected touches on the sample assets.
#include "game/lessons/NewOld/NewOldModel.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/EglOffscreenContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMDirector.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "game/lessons/NewOld/BesomSprite.h"
#include "game/lessons/NewOld/ClothSprite.h"
#include "game/lessons/NewOld/DiretView.h"
#include "game/lessons/NewOld/GirlGiftSprite.h"
#include "game/lessons/NewOld/NewOldController.h"
#include "game/support/GameFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

// Lesson points live under the "no." prefix, so value("panda") reads "no.panda". A key outside
// that prefix, such as "button.btn_next", has to go through LMValue::getPoint directly.
engine::Point value(const std::string& name) {
    return LMValue::getPoint("no." + name);
}

class NewOldModelTest : public gametest::GameFixture {
protected:
    // The controller has to be started first, since the mediator is looked up on the current
    // controller. A null model is a fatal failure, and gtest then skips the test body, so the
    // tests use model without checking it again.
    void SetUp() override {
        startWith(new NewOldController);
        model = static_cast<NewOldModel*>(
            lorimat::LMDirector::getInstance()->getCurrentController()->getMediator("newOldLayer"));
        ASSERT_NE(model, nullptr);
    }

    // A missing child or one of another type gives null here. The helpers below use static_cast
    // instead: a missing child still gives null, but the type is taken on trust from the tag.
    lorimat::LMSprite* node(int tag) const { return dynamic_cast<lorimat::LMSprite*>(view()->getChildByTag(tag)); }
    ClothSprite* garment(int tag) const { return static_cast<ClothSprite*>(view()->getChildByTag(tag)); }
    BesomSprite* panda() const { return static_cast<BesomSprite*>(view()->getChildByTag(NewOldModel::kPandaTag)); }
    GirlGiftSprite* present(int i) const {
        return static_cast<GirlGiftSprite*>(view()->getChildByTag(NewOldModel::kGiftTag + i));
    }
    // Counts exact path matches, so a test can show that a repeated tap added nothing: the count
    // stays at 1 before and after it.
    size_t plays(const std::string& path) const {
        std::vector<std::string> played = playedEffects();
        return static_cast<size_t>(std::count(played.begin(), played.end(), path));
    }
    // The frame id is either a plain picture path or a "plist@frame" pair. The node passed in has
    // to be a Sprite, as the cast does not check it.
    bool showsFrame(engine::Node* sprite, const std::string& frameId) const {
        return static_cast<engine::Sprite*>(sprite)->isFrameDisplayed(lorimat::LMTexture::getAnimFrame(frameId));
    }
    // A node's position is in its parent's space while touches are given in world points, so the
    // parent does the conversion. The node must therefore still be in the tree.
    engine::Point centre(engine::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    // The extra advance lets a frame pass after the touch, so the checks that follow a tap see its
    // effect.
    void tap(const engine::Point& at) {
        driver->tapAt(at);
        driver->advance();
    }
    /// Wand grown, tapped, both garments grown in.
    void bringClothes() {
        // The wand has to finish growing before it is tapped. The 2 seconds after the tap cover
        // both garments, as the second one starts about a second behind the first.
        run(1.1f);
        tap(value("no_wand"));
        run(2.0f);
        ASSERT_TRUE(garment(1) && garment(1)->isVisible() && garment(1)->getTouched());
        ASSERT_TRUE(garment(2) && garment(2)->isVisible() && garment(2)->getTouched());
    }
    /// A drag of the garment from its place onto the panda (steps of 60 points).
    void dropOnPanda(int tag) {
        // Needs the garments to be there already: before the wand is tapped garment(1) is null,
        // and the pointer is dereferenced here. That is why tests call bringClothes first.
        engine::Point from = garment(tag)->getPosition(), to = value("panda");
        std::vector<engine::Point> path;
        // Six points at fractions 0, 0.2, 0.4, 0.6, 0.8 and 1 of the way. The first is the
        // garment's own place and the last is exactly the panda's point, so the release counts as
        // a drop on it.
        for (int i = 0; i <= 5; ++i)
            path.push_back(from + (to - from) * (i / 5.0f));
        drag(path);
    }
    /// The new path with its box open and its gifts shown.
    void openBoxWithGifts() {
        // Builds on bringClothes and leaves the scene on the new path: garment worn, lid tapped,
        // gifts out. The waits let the box and then the gifts arrive, and the loop stops the
        // helper if a gift is still hidden.
        dropOnPanda(NewOldModel::kNewClothTag);
        run(1.0f);
        tap(centre(node(NewOldModel::kBoxLidTag)));
        run(1.5f);
        for (int i = 1; i <= NewOldModel::kGiftCount; ++i)
            ASSERT_TRUE(present(i)->isVisible()) << i;
    }
    /// The old path up to the panda holding the broom.
    void takeBroom() {
        dropOnPanda(NewOldModel::kOldClothTag);
        // The broom becomes touchable some time after the old clothes go on, so the tap waits for
        // it. Taking the broom is what makes the panda draggable, while "vvClick" stays off
        // because a path is under way.
        run(1.2f);
        ASSERT_TRUE(node(NewOldModel::kBroomTag)->getTouched());
        tap(centre(node(NewOldModel::kBroomTag)));
        ASSERT_TRUE(panda()->getTouched());
        ASSERT_FALSE(LMSharePre::getBool("vvClick"));
    }
    /// A drag of the panda whose finger visits the points (the panda keeps "no.myPandaPos" above the finger).
    void dragPanda(const std::vector<engine::Point>& path, bool release = true) {
        // The path holds panda positions, not finger positions. To bring the panda to (x, y) the
        // finger goes to (x, y - lift), and the press uses the same offset so that the panda
        // starts from where it stands.
        const float lift = LMValue::getFloat("no.myPandaPos");
        driver->touchDownAt(0, panda()->getPosition() - engine::Point(0, lift));
        driver->advance();
        for (const engine::Point& at : path) {
            driver->touchMoveAt(0, at - engine::Point(0, lift));
            driver->advance();
        }
        // With release set to false, touch 0 stays down so that a test can look at the sweep while
        // it runs. The caller then has to end it with touchUpAt or touchCancelAt on the same id.
        if (!release) return;
        // The finger lifts where the last move left it, so the path must hold at least one point
        // when the panda is released.
        driver->touchUpAt(0, path.back() - engine::Point(0, lift));
        driver->advance();
    }

    // Fetched once in SetUp. A test that restarts the engine gets a new scene but not a new model
    // here, so the table test below works through the view and the shared flags instead.
    NewOldModel* model = nullptr;
};

TEST_F(NewOldModelTest, TheWandWorksOnceAndTheOldClothesFollowTheNewOnesASecondLater) {
    EXPECT_TRUE(played("sounds/no_magic.mp3"));
    EXPECT_EQ(garment(1), nullptr);
    run(1.1f);
    clearSounds();
    tap(value("no_wand"));
    EXPECT_FALSE(LMSharePre::getBool("wandOnce"));
    ASSERT_NE(garment(1), nullptr);
    ASSERT_NE(garment(2), nullptr);
    // A second tap during the miracle does nothing.
    tap(node(NewOldModel::kWandTag)->getPosition());
    // Two taps have been made by now, so a count of 1 shows that the second was ignored, in line
    // with "wandOnce" being off.
    EXPECT_EQ(plays("sounds/no_show.mp3"), 1u);

    // The new garment is due 0.2 s after the tap and the old one about a second later, at 1.2 s.
    // The checks at roughly 0.3 s and 1.3 s lie on either side of the second start.
    run(0.3f); // 0.2 s delay, growing
    EXPECT_TRUE(garment(1)->isVisible());
    EXPECT_FALSE(garment(2)->isVisible());
    run(1.0f);
    EXPECT_TRUE(garment(2)->isVisible());
    run(2.0f);
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kWandTag), nullptr);
    // Its place taken by nothing: a tap there finds no wand.
    tap(value("no_wand"));
    EXPECT_EQ(plays("sounds/no_show.mp3"), 1u);
    // Ties the bare tag 1 used in the helpers to kNewClothTag.
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kNewClothTag), garment(1));
}

TEST_F(NewOldModelTest, AGarmentGoesOnThePandaOnATapOrADropOnItOnly) {
    // When toPanda is set the offsets are ignored and the path comes from dropOnPanda, which is
    // why that row leaves them empty.
    struct Case {
        const char* name;
        std::vector<engine::Point> offsets; // finger path relative to the garment's place
        bool toPanda;                       // else: the panda's own place, as a drop target
        bool worn;
    };
    // The wobble goes 30 points off on both axes but ends where it began, and still counts as a
    // tap. The outside drag ends 200 points above its start, away from the panda, so the garment
    // is not put on.
    const Case cases[] = {
        {"a tap", {{0, 0}}, false, true},
        {"a wobble of 30 points", {{0, 0}, {30, -30}, {-30, 30}, {0, 0}}, false, true},
        {"a drag released outside", {{0, 0}, {0, 100}, {0, 200}}, false, false},
        {"a drop on the panda", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A worn garment changes flags, children and touch states, so the cases cannot share a
        // scene. The restart also drops the scene made by SetUp.
        restartEngine();
        startWith(new NewOldController);
        bringClothes();
        ClothSprite* fresh = garment(NewOldModel::kNewClothTag);
        const engine::Point home = fresh->getPosition();
        if (c.toPanda) {
            dropOnPanda(NewOldModel::kNewClothTag);
        } else {
            std::vector<engine::Point> path;
            for (const engine::Point& offset : c.offsets)
                path.push_back(home + offset);
            drag(path);
        }
        // The garment goes back to its place in every case, worn or not. Wearing shows in its
        // being hidden and untouchable, not in where it lies.
        EXPECT_EQ(fresh->getPosition(), home);
        EXPECT_EQ(fresh->isVisible(), !c.worn);
        EXPECT_EQ(fresh->getTouched(), !c.worn);
        EXPECT_EQ(view()->getChildByTag(NewOldModel::kNewWordTag) != nullptr, c.worn);
        // "newOrOld" is 2 for the new clothes, 1 for the old ones and 0 while neither has been put
        // on.
        EXPECT_EQ(LMSharePre::getInt("newOrOld"), c.worn ? 2 : 0);
        EXPECT_EQ(LMSharePre::getBool("vvClick"), !c.worn);
    }
}

TEST_F(NewOldModelTest, TheNewClothesDressThePandaAndBringTheBox) {
    bringClothes();
    clearSounds();
    dropOnPanda(NewOldModel::kNewClothTag);
    EXPECT_TRUE(played("no1.mp3"));
    EXPECT_TRUE(played("sounds/no_happy.mp3"));
    // These checks run right after the drop, before the animations: the panda is locked, the box
    // is there, and the old garment stays touchable so that the other path can be chosen midway.
    EXPECT_FALSE(panda()->getTouched());
    EXPECT_TRUE(node(NewOldModel::kBoxBaseTag)->isVisible());
    EXPECT_TRUE(node(NewOldModel::kBoxLidTag)->getTouched());
    EXPECT_TRUE(garment(NewOldModel::kOldClothTag)->getTouched());
    run(1.0f);
    EXPECT_TRUE(node(NewOldModel::kWornNewTag)->isVisible());
    EXPECT_TRUE(showsFrame(node(NewOldModel::kWornNewTag), "newOldScene/assist.plist@cloth1_1.png"));
    EXPECT_TRUE(node(NewOldModel::kAssistTag + 1)->isVisible());
    // The clothes are a separate sprite shown over the panda, so the panda itself keeps its plain
    // picture.
    EXPECT_TRUE(showsFrame(panda(), "newOldScene/panda.png"));
}

TEST_F(NewOldModelTest, FourGiftsOneTappedTwiceThenTheSceneGoesBackToItsStart) {
    bringClothes();
    openBoxWithGifts();
    clearSounds();
    tap(centre(present(1)));
    EXPECT_TRUE(present(1)->isGiven());
    EXPECT_FALSE(present(1)->getTouched());
    EXPECT_EQ(present(1)->getColor(), engine::Color3B(166, 166, 166));
    // The assist pictures do not follow the gift numbers: +4 is up after gift 1, and +2 is up once
    // four gifts are given.
    EXPECT_TRUE(node(NewOldModel::kAssistTag + 4)->isVisible());
    // The given gift takes no second tap; the one below it in the draw order gets nothing either.
    tap(centre(present(1)));
    EXPECT_EQ(model->getGiftCount(), 1);
    EXPECT_EQ(plays("sounds/no_wear.mp3"), 1u);

    tap(centre(present(2)));
    tap(centre(present(3)));
    EXPECT_TRUE(showsFrame(node(NewOldModel::kWornNewTag), "newOldScene/assist.plist@cloth1_2.png"));
    EXPECT_FALSE(played("sounds/no_per.mp3"));
    tap(centre(present(4)));
    EXPECT_EQ(model->getGiftCount(), 4);
    EXPECT_TRUE(node(NewOldModel::kAssistTag + 2)->isVisible());
    EXPECT_EQ(plays("sounds/no_wear.mp3"), 4u);
    // The path ends 0.3 s after the fourth gift. At 0.2 s the closing sound must still be missing,
    // and at 0.4 s it must have played and the worn clothes must be gone.
    run(0.2f);
    EXPECT_FALSE(played("sounds/no_per.mp3"));
    run(0.2f);
    EXPECT_TRUE(played("sounds/no_per.mp3"));
    EXPECT_FALSE(node(NewOldModel::kWornNewTag)->isVisible());

    run(3.0f);
    // The count has to fall back to 0 along with the flags, the lid position and the gift colours,
    // otherwise a second round would start with gifts already counted.
    EXPECT_EQ(model->getGiftCount(), 0);
    EXPECT_FALSE(LMSharePre::getBool("isOpen"));
    EXPECT_TRUE(LMSharePre::getBool("vvClick"));
    EXPECT_FALSE(node(NewOldModel::kBoxBaseTag)->isVisible());
    EXPECT_FALSE(node(NewOldModel::kBoxLidTag)->isVisible());
    EXPECT_EQ(node(NewOldModel::kBoxLidTag)->getPosition(), value("no_box2"));
    for (int i = 1; i <= NewOldModel::kGiftCount; ++i) {
        EXPECT_FALSE(present(i)->isGiven());
        EXPECT_FALSE(present(i)->isVisible());
        EXPECT_EQ(present(i)->getColor(), engine::Color3B(255, 255, 255));
    }
    EXPECT_TRUE(garment(NewOldModel::kNewClothTag)->getTouched());
    EXPECT_TRUE(garment(NewOldModel::kOldClothTag)->getTouched());
    EXPECT_TRUE(panda()->getTouched());
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kNewWordTag), nullptr);
}

TEST_F(NewOldModelTest, ClosingTheBoxPutsTheGiftsAwayLastFirstAndReopeningOffersOnlyThoseNotGiven) {
    bringClothes();
    openBoxWithGifts();
    tap(centre(present(2)));
    run(1.0f);
    tap(centre(node(NewOldModel::kBoxFrontTag)));
    EXPECT_FALSE(LMSharePre::getBool("isOpen"));
    EXPECT_TRUE(played("sounds/no_close.mp3"));
    std::vector<int> order;
    // Records a gift the first time it is seen hidden and stops once four are in, or after 120
    // frames if they never vanish. The inner loop runs from 4 down, so gifts that vanish in the
    // same frame are entered in descending order too.
    for (int frame = 0; frame < 120 && order.size() < 4; ++frame) {
        for (int i = 4; i >= 1; --i)
            if (!present(i)->isVisible() && std::find(order.begin(), order.end(), 30 + i) == order.end())
                order.push_back(30 + i);
        driver->advance();
    }
    // Gift 2 was given before the closing, yet it is in the list as 32: given gifts are put away
    // with the others.
    EXPECT_EQ(order, (std::vector<int>{34, 33, 32, 31}));
    run(1.3f);
    EXPECT_EQ(node(NewOldModel::kBoxLidTag)->getPosition(), value("no_box2"));

    tap(centre(node(NewOldModel::kBoxLidTag)));
    run(1.5f);
    for (int i = 1; i <= NewOldModel::kGiftCount; ++i) {
        EXPECT_TRUE(present(i)->isVisible()) << i;
        // Giving survives a close and reopen: gift 2 comes out visible again but takes no touch,
        // while 1, 3 and 4 can still be given.
        EXPECT_EQ(present(i)->getTouched(), i != 2) << i;
    }
}

TEST_F(NewOldModelTest, AClosingTapJustBeforeTheLastGiftEndsLeavesTheLidOnTheBox) {
    bringClothes();
    openBoxWithGifts();
    run(1.0f);
    for (int i = 1; i <= 4; ++i)
        tap(centre(present(i)));
    // The lid closes by a tap in the 0.3 s before the end of the new path.
    tap(centre(node(NewOldModel::kBoxLidTag)));
    // The closing of the lid and the reset at the end of the path overlap here. Four seconds let
    // both finish, and whichever ends last must leave the lid at "no_box2".
    run(4.0f);
    EXPECT_FALSE(LMSharePre::getBool("isOpen"));
    EXPECT_EQ(node(NewOldModel::kBoxLidTag)->getPosition(), value("no_box2"));
}

TEST_F(NewOldModelTest, ThePandaGreetsOnATapBeforeAnyGarment) {
    clearSounds();
    tap(value("panda"));
    EXPECT_TRUE(played("sounds/no_hi.mp3"));
    EXPECT_FALSE(node(NewOldModel::kAssistTag + 1)->isVisible());
    tap(value("panda"));
    // The second tap falls while the greeting is still running, so the sound count stays at 1. The
    // assist picture hidden by the greeting is back a second later, with no action left on the
    // panda.
    EXPECT_EQ(plays("sounds/no_hi.mp3"), 1u);
    run(1.0f);
    EXPECT_TRUE(node(NewOldModel::kAssistTag + 1)->isVisible());
    EXPECT_EQ(panda()->numberOfRunningActions(), 0u);
}

TEST_F(NewOldModelTest, ReleasingThePandaWithRubbishLeftStopsTheSweepAndTheNextDragResumesIt) {
    bringClothes();
    takeBroom();
    ASSERT_EQ(model->getRubbishList()->count(), 4u);
    ASSERT_NE(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);
    clearSounds();
    // The drag passes near the start and then reaches the first piece, which is enough to sweep
    // it: three of four remain and its child is gone.
    dragPanda({value("panda") + engine::Point(-60, -60), value("rub_pos1")});
    EXPECT_EQ(model->getRubbishList()->count(), 3u);
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kRubbishTag + 1), nullptr);
    EXPECT_FALSE(LMSharePre::getBool("dirtTouch"));
    EXPECT_EQ(panda()->numberOfRunningActions(), 0u);
    // With rubbish left the panda stays where the finger let go instead of going home, and stays
    // touchable, so the next drag starts from there.
    EXPECT_EQ(panda()->getPosition(), value("rub_pos1"));
    EXPECT_TRUE(panda()->getTouched());
    // Either of two sounds may accompany a stroke, so the sweep is measured by their sum. An
    // unchanged sum a second later shows that the strokes have stopped.
    const size_t sweeps = plays("sounds/no_saoSound1.mp3") + plays("sounds/no_saoSound2.mp3");
    EXPECT_GE(sweeps, 1u);
    run(1.0f);
    EXPECT_EQ(plays("sounds/no_saoSound1.mp3") + plays("sounds/no_saoSound2.mp3"), sweeps);

    dragPanda({value("rub_pos1") + engine::Point(0, 40)}, false);
    EXPECT_GT(panda()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(LMSharePre::getBool("dirtTouch"));
    run(0.7f);
    // More than sweeps + 1 means at least two further strokes in 0.7 s, so the sweep repeats and
    // does not just play once on the touch.
    EXPECT_GT(plays("sounds/no_saoSound1.mp3") + plays("sounds/no_saoSound2.mp3"), sweeps + 1);
    driver->touchUpAt(0, value("panda"));
    driver->advance();
    EXPECT_NE(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);
}

TEST_F(NewOldModelTest, ACancelledSweepStopsLikeARelease) {
    bringClothes();
    takeBroom();
    dragPanda({value("panda") + engine::Point(-60, -60), value("rub_pos1")}, false);
    ASSERT_TRUE(LMSharePre::getBool("dirtTouch"));
    ASSERT_GT(panda()->numberOfRunningActions(), 0u);
    driver->touchCancelAt(0, value("rub_pos1"));
    driver->advance();
    // Cleared after the cancel, so that strokes made during the drag do not count against the
    // silence expected afterwards.
    clearSounds();
    run(1.0f);
    EXPECT_FALSE(played("sounds/no_saoSound1.mp3") || played("sounds/no_saoSound2.mp3"));
    EXPECT_FALSE(LMSharePre::getBool("dirtTouch"));
    EXPECT_EQ(panda()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(panda()->getTouched());
    // Cancelling does not undo the sweep: the piece taken before it stays taken.
    EXPECT_EQ(model->getRubbishList()->count(), 3u);
}

TEST_F(NewOldModelTest, TheLastPieceSweptEndsTheOldPathAndOffersTheOldClothesAgain) {
    bringClothes();
    takeBroom();
    clearSounds();
    std::vector<engine::Point> visits;
    // Visiting the place of a piece removes it, so one pass through the numbered points empties
    // the list. The last visit also removes the dirt layer.
    for (int i = 1; i <= NewOldModel::kRubbishCount; ++i)
        visits.push_back(value("rub_pos" + std::to_string(i)));
    dragPanda(visits);
    EXPECT_TRUE(model->getRubbishList()->empty());
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);
    // The panda is locked on its way home, so it cannot be grabbed between the last piece and the
    // end of the path. The closing sound and the renewed offer come within the next 2 seconds.
    EXPECT_FALSE(panda()->getTouched());
    EXPECT_FALSE(played("sounds/no_han.mp3"));
    run(2.0f);
    EXPECT_TRUE(played("sounds/no_han.mp3"));
    EXPECT_EQ(panda()->getPosition(), value("panda"));
    EXPECT_TRUE(panda()->getTouched());
    EXPECT_TRUE(LMSharePre::getBool("vvClick"));
    EXPECT_TRUE(garment(NewOldModel::kOldClothTag)->isVisible());
    EXPECT_TRUE(garment(NewOldModel::kOldClothTag)->getTouched());
    EXPECT_TRUE(garment(NewOldModel::kNewClothTag)->getTouched());
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kOldWordTag), nullptr);
    EXPECT_TRUE(showsFrame(panda(), "newOldScene/panda.png"));

    // Round two of the old path: fresh dirt and rubbish.
    dropOnPanda(NewOldModel::kOldClothTag);
    EXPECT_NE(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);
    EXPECT_EQ(model->getRubbishList()->count(), 4u);
}

TEST_F(NewOldModelTest, AGarmentDroppedDuringTheOtherPathClearsThatPath) {
    bringClothes();
    openBoxWithGifts();
    // One gift is given first, so that the switch to the old clothes has a count, a given gift and
    // an open box to undo.
    tap(centre(present(3)));
    dropOnPanda(NewOldModel::kOldClothTag);
    driver->advance();
    EXPECT_FALSE(LMSharePre::getBool("isOpen"));
    EXPECT_FALSE(node(NewOldModel::kBoxLidTag)->isVisible());
    EXPECT_EQ(node(NewOldModel::kBoxLidTag)->getPosition(), value("no_box2"));
    EXPECT_EQ(model->getGiftCount(), 0);
    EXPECT_FALSE(present(3)->isGiven());
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kNewWordTag), nullptr);
    EXPECT_NE(view()->getChildByTag(NewOldModel::kOldWordTag), nullptr);
    EXPECT_NE(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);
    EXPECT_FALSE(node(NewOldModel::kWornNewTag)->isVisible());
    // The frame is reset although the sprite is hidden, so that the next time the new clothes are
    // worn they start from their first picture.
    EXPECT_TRUE(showsFrame(node(NewOldModel::kWornNewTag), "newOldScene/assist.plist@cloth1_1.png"));
    run(1.2f);

    // And back: the new clothes in the middle of the old path take the dirt and rubbish away.
    dropOnPanda(NewOldModel::kNewClothTag);
    EXPECT_EQ(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);
    EXPECT_TRUE(model->getRubbishList()->empty());
    // The list and the children of the view are separate records of the rubbish, so both are
    // checked: an empty list alone would not show that the sprites have gone.
    for (int i = 1; i <= NewOldModel::kRubbishCount; ++i)
        EXPECT_EQ(view()->getChildByTag(NewOldModel::kRubbishTag + i), nullptr);
    EXPECT_EQ(node(NewOldModel::kBroomTag)->getPosition(), value("besomIniPos"));
    EXPECT_TRUE(node(NewOldModel::kBoxLidTag)->isVisible());
}

TEST_F(NewOldModelTest, TheOldClothesTakenRightAfterTheFourthGiftKeepTheOldPath) {
    bringClothes();
    openBoxWithGifts();
    run(1.0f);
    for (int i = 1; i <= NewOldModel::kGiftCount; ++i)
        tap(centre(present(i)));
    // Within the 0.3 s before the new path would end.
    clearSounds();
    // A plain tap puts the old clothes on while the end of the new path is still pending.
    tap(centre(garment(NewOldModel::kOldClothTag)));
    ASSERT_EQ(LMSharePre::getInt("newOrOld"), 1);
    // Long enough for the pending ending to have fired. Had it done so, "no_per" would have
    // played, "vvClick" would be on and the panda would show its plain picture instead of the sad
    // one.
    run(4.0f);
    EXPECT_FALSE(played("sounds/no_per.mp3"));
    EXPECT_FALSE(LMSharePre::getBool("vvClick"));
    EXPECT_TRUE(showsFrame(panda(), "newOldScene/pandaSad.png"));
    EXPECT_NE(view()->getChildByTag(NewOldModel::kOldWordTag), nullptr);
    EXPECT_FALSE(garment(NewOldModel::kOldClothTag)->isVisible());
    EXPECT_EQ(model->getRubbishList()->count(), 4u);
    EXPECT_NE(view()->getChildByTag(NewOldModel::kDirtTag), nullptr);

    // And it plays on to its end: the broom, the sweep, the old clothes offered again.
    tap(centre(node(NewOldModel::kBroomTag)));
    ASSERT_TRUE(panda()->getTouched());
    std::vector<engine::Point> visits;
    for (int i = 1; i <= NewOldModel::kRubbishCount; ++i)
        visits.push_back(value("rub_pos" + std::to_string(i)));
    dragPanda(visits);
    EXPECT_TRUE(model->getRubbishList()->empty());
    run(2.0f);
    EXPECT_TRUE(garment(NewOldModel::kOldClothTag)->getTouched());
    EXPECT_TRUE(LMSharePre::getBool("vvClick"));
}

TEST_F(NewOldModelTest, TheBroomSentBackByTheNewClothesTakesNoTap) {
    bringClothes();
    dropOnPanda(NewOldModel::kOldClothTag);
    run(1.2f);
    ASSERT_TRUE(node(NewOldModel::kBroomTag)->getTouched());
    dropOnPanda(NewOldModel::kNewClothTag);
    run(1.0f);
    lorimat::LMSprite* broom = node(NewOldModel::kBroomTag);
    EXPECT_EQ(broom->getPosition(), value("besomIniPos"));
    EXPECT_FALSE(broom->getTouched());
    // A tap on it leaves the panda in its new clothes, not holding the broom.
    tap(centre(broom));
    // Holding the broom would make the panda touchable, as takeBroom asserts, so an untouchable
    // panda shows that the tap did not reach it.
    EXPECT_FALSE(panda()->getTouched());
    EXPECT_TRUE(showsFrame(panda(), "newOldScene/panda.png"));
    EXPECT_TRUE(node(NewOldModel::kWornNewTag)->isVisible());
    EXPECT_TRUE(node(NewOldModel::kBoxLidTag)->isVisible());
}

TEST_F(NewOldModelTest, LeavingWithTheDirtLaidSwitchesOnce) {
    bringClothes();
    takeBroom();
    dragPanda({value("rub_pos2") + engine::Point(0, 200)});
    tap(LMValue::getPoint("button.btn_next"));
    settle();
    EXPECT_EQ(currentName(), "DeIncreaseController");
    EXPECT_FALSE(LMSharePre::getBool("sceneSound4"));
}

// The dirt layer on the offscreen renderer: per-pixel alpha of its render texture.
class DiretViewTest : public NewOldModelTest {
protected:
    // One GL context serves the whole suite. It is released from its smart pointer into a static
    // and deleted in TearDownTestSuite; without a device it stays null and the tests are skipped.
    static void SetUpTestSuite() {
        if (engine::EglOffscreenContext::isAvailable())
            context_ = engine::EglOffscreenContext::create(64, 64).release();
    }
    static void TearDownTestSuite() {
        delete context_;
        context_ = nullptr;
    }
    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no EGL device for offscreen GL ES 2.0: rendering tests skipped";
        renderer_ = engine::Renderer::create(*context_);
        ASSERT_TRUE(renderer_);
        // The scene renderer is built on the renderer, and the director must have it before the
        // base SetUp starts the lesson, since dirt layers draw into a render texture as soon as
        // they are made.
        scenes_ = std::make_unique<engine::SceneRenderer>(*renderer_);
        engine::Director::getInstance()->setRenderer(scenes_.get());
        NewOldModelTest::SetUp();
    }
    void TearDown() override {
        // gtest calls TearDown even after a skip in SetUp, and in that case nothing was set up to
        // take down.
        if (!context_) return;
        // Order matters: the scene and the autoreleased objects go while the renderer still
        // exists, then the scene renderer, then the renderer it refers to. A new driver at the end
        // leaves the fixture's member non-null.
        engine::Director::getInstance()->setRenderer(nullptr);
        driver.reset();
        lorimat::LMDirector::getInstance()->destroy();
        engine::AutoreleasePool::getInstance()->drain();
        scenes_.reset();
        renderer_.reset();
        driver = std::make_unique<engine::HeadlessDriver>();
    }

    DiretView* dirt() const { return static_cast<DiretView*>(view()->getChildByTag(NewOldModel::kDirtTag)); }
    /// Alpha of the dirt picture at a design point (the picture is screen-sized and placed at "center").
    static int alphaAt(engine::Image* image, const engine::Point& at) {
        // Design points count y from the bottom, image rows from the top, and a pixel has four
        // bytes with alpha last. In a 960 x 640 image the point (10, 0) is in row 639, so its
        // alpha is byte (639 * 960 + 10) * 4 + 3 = 2453803. There is no bounds check, so the point
        // must lie inside the image.
        const int x = static_cast<int>(at.x), yFromTop = image->getHeight() - 1 - static_cast<int>(at.y);
        return image->getData()[(static_cast<size_t>(yFromTop) * image->getWidth() + x) * 4 + 3];
    }
    // newImage hands over a reference, which the deleter gives back. A fresh image is taken on
    // each call, so one kept from before a drag can be compared with one taken after it.
    std::unique_ptr<engine::Image, void (*)(engine::Image*)> picture() const {
        return {dirt()->getRenderTexture()->newImage(), [](engine::Image* image) {
                    if (image) image->release();
                }};
    }

    static engine::EglOffscreenContext* context_;
    std::unique_ptr<engine::Renderer> renderer_;
    // Declared after renderer_, so it is also destroyed before the renderer it was built on.
    std::unique_ptr<engine::SceneRenderer> scenes_;
};

engine::EglOffscreenContext* DiretViewTest::context_ = nullptr;

TEST_F(DiretViewTest, TheFingerWipesTheDirtOnlyWhileThePandaSweeps) {
    bringClothes();
    takeBroom();
    ASSERT_NE(dirt(), nullptr);
    const engine::Point dirtCentre = value("dirPos");
    auto before = picture();
    ASSERT_TRUE(before);
    const int whole = alphaAt(before.get(), dirtCentre);
    // The dirt must be visible here to begin with, otherwise an alpha of 0 after the wipe would
    // prove nothing.
    ASSERT_GT(whole, 0);

    // A finger that moves over the dirt without the panda: "dirtTouch" is off and nothing changes.
    drag({dirtCentre + engine::Point(300, -150), dirtCentre + engine::Point(250, -150),
          dirtCentre + engine::Point(200, -150)});
    auto untouched = picture();
    ASSERT_TRUE(untouched);
    EXPECT_EQ(0, std::memcmp(before->getData(), untouched->getData(),
                             static_cast<size_t>(before->getWidth()) * before->getHeight() * 4));

    // The panda dragged along a line: from the second move on, the finger wipes.
    const float lift = LMValue::getFloat("no.myPandaPos");
    // 21 finger points, 30 apart from x = -300 to 300. The lift is added to make the panda's path
    // and dragPanda takes it off again, so the finger runs exactly along this line.
    std::vector<engine::Point> fingers;
    for (int x = -300; x <= 300; x += 30)
        fingers.push_back(dirtCentre + engine::Point(static_cast<float>(x), -100));
    std::vector<engine::Point> pandaPath;
    for (const engine::Point& at : fingers)
        pandaPath.push_back(at + engine::Point(0, lift));
    dragPanda(pandaPath);
    auto after = picture();
    ASSERT_TRUE(after);
    // Starts at 1 because the first move merely sets the sweep going, which leaves 20 points to be
    // found fully wiped.
    for (size_t i = 1; i < fingers.size(); ++i)
        EXPECT_EQ(alphaAt(after.get(), fingers[i]), 0) << "finger at " << fingers[i].x;
    // Away from the line the dirt is as it was.
    // (Inside the 800 x 600 image, clear of its label and rounded corners.)
    for (const engine::Point& at : {dirtCentre + engine::Point(0, 150), dirtCentre + engine::Point(-330, 200),
                                    dirtCentre + engine::Point(350, -180), dirtCentre + engine::Point(-300, -250)})
        EXPECT_EQ(alphaAt(after.get(), at), alphaAt(before.get(), at));
}

TEST_F(DiretViewTest, ANewLayerHoldsTheWholeDirtAndNoEraserMark) {
    // The dirt placed over the bottom-left corner, where an eraser drawn at (0, 0) would show.
    LMValue::getInstance()->initValues(std::string(LM_TEST_DATA_DIR) + "/game/dirt-corner.xml");
    // Made directly and not added to the scene, so the picture checked is what the constructor
    // alone has drawn.
    DiretView* layer = new DiretView();
    layer->retain();
    std::unique_ptr<engine::Image, void (*)(engine::Image*)> image(layer->getRenderTexture()->newImage(),
                                                                   [](engine::Image* i) {
                                                                       if (i) i->release();
                                                                   });
    ASSERT_TRUE(image);
    // A reference point well inside the dirt. An eraser mark in the corner would give a lower
    // alpha there than here.
    const int whole = alphaAt(image.get(), engine::Point(200, 200));
    EXPECT_GT(whole, 0);
    for (const engine::Point& at : {engine::Point(0, 0), engine::Point(12, 12), engine::Point(25, 25)})
        EXPECT_EQ(alphaAt(image.get(), at), whole) << at.x << "," << at.y;
    layer->release();
}

TEST_F(DiretViewTest, TheLayerTakesTouchesOnlyWhileInTheSceneAndNeedsNoController) {
    // Switched on by hand, as no panda is sweeping in this test. With the flag on throughout,
    // whether moves wipe depends on the layer being in the scene.
    LMSharePre::setBool("dirtTouch", true);
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    DiretView* layer = new DiretView();
    layer->retain();
    EXPECT_EQ(layer->getController(), nullptr);
    EXPECT_FALSE(dispatcher->isRegistered(layer));
    view()->addChild(layer, 0);
    EXPECT_TRUE(dispatcher->isRegistered(layer));
    // The lesson's view still gets the touch: the panda greets through the layer.
    clearSounds();
    tap(value("panda"));
    EXPECT_TRUE(played("sounds/no_hi.mp3"));

    // picture() finds the layer by its tag in the view, which would not work once the layer has
    // been removed, so this reads from the pointer.
    auto image = [&]() {
        return std::unique_ptr<engine::Image, void (*)(engine::Image*)>(layer->getRenderTexture()->newImage(),
                                                                        [](engine::Image* i) {
                                                                            if (i) i->release();
                                                                        });
    };
    // While it is in the scene, its moves wipe.
    const engine::Point at = value("dirPos");
    drag({at + engine::Point(0, 150), at + engine::Point(40, 150)});
    EXPECT_EQ(alphaAt(image().get(), at + engine::Point(40, 150)), 0);

    // In and out again: one registration each time, none after the exit.
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher->isRegistered(layer));
    view()->addChild(layer, 0);
    EXPECT_TRUE(dispatcher->isRegistered(layer));
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher->isRegistered(layer));

    // The flag is still on, so the unchanged alpha comes from the layer having left the
    // dispatcher. The earlier wipe ran 150 points higher and did not touch this line.
    auto before = image();
    drag({at, at + engine::Point(40, 0), at + engine::Point(80, 0)});
    auto after = image();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(alphaAt(after.get(), at + engine::Point(80, 0)), alphaAt(before.get(), at + engine::Point(80, 0)));
    layer->release();
}

} // namespace
