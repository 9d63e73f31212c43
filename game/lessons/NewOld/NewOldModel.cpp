/*
 * Runs the lesson as a loop of two paths over nodes that are mostly created once and then shown or
 * hidden by tag. A tap on the wand brings out two garments, and the one given to the panda starts
 * a path: the new clothes lead to the gift box, the old ones to dirt, rubbish and the broom. Both
 * paths end in backInitState, which offers the garments again. Progress is kept in user defaults,
 * the gift counter and the rubbish list, and the steps are chained by callbacks at the end of
 * actions, so stopping a node's actions also cancels its next step.
 */
#include "game/lessons/NewOld/NewOldModel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Array.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/ParticleSystem.h"
#include "framework/Util/LMRandomUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/lessons/NewOld/BesomSprite.h"
#include "game/lessons/NewOld/BoxGiftSprite.h"
#include "game/lessons/NewOld/ClothSprite.h"
#include "game/lessons/NewOld/DiretView.h"
#include "game/lessons/NewOld/GirlGiftSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

// These are user defaults and not members because other classes read some of them: BesomSprite
// reads "vvClick" and DiretView reads "dirtTouch", so the spelling must match theirs.
const char* const kWandOnce = "wandOnce";
const char* const kIsOpen = "isOpen";
const char* const kVvClick = "vvClick";
// Holds 0 until a garment is used, then the tag of the other garment, not of the one being worn.
const char* const kNewOrOld = "newOrOld";
const char* const kDirtTouch = "dirtTouch";

const char* const kPandaImage = "newOldScene/panda.png";
// The worn new clothes' first look is a frame of the accessory sheet; there is no image of that name alone.
const char* const kWornNewImage = "newOldScene/assist.plist@cloth1_1.png";

constexpr int kWandZ = 99999;
constexpr int kFrontZ = 6;
constexpr int kWordZ = 2;
constexpr int kHeartZ = 1215752191;
constexpr float kWandGrowTime = 1.0f;
constexpr float kWandBobTime = 1.0f;
constexpr float kClothGrowTime = 0.6f;
constexpr float kBoxOpenTime = 1.2f;
// Longer than the 1.2 s closing jump, so the lid has landed before a tap can start the next move.
// It also covers the opening, where the fourth gift starts at 0.9 s and is fully grown at 1.0 s.
constexpr float kBoxLockTime = 1.3f;
constexpr float kBoxShutTime = 1.3f;
constexpr float kGiftStep = 0.3f;
constexpr float kGiftBackStep = 0.1f;
constexpr float kGiftScaleTime = 0.1f;
constexpr float kLastGiftDelay = 0.3f;
constexpr float kBroomTime = 1.0f;
constexpr float kSweepSoundInterval = 0.3f;
constexpr float kSweatVoiceDelay = 1.8f;
const engine::Color3B kGivenColour(166, 166, 166);

// Names in this file leave out the lesson's prefix: point("panda") reads "no.panda", and
// point("no_box") reads "no.no_box".
std::string key(const std::string& name) {
    return "no." + name;
}
engine::Point point(const std::string& name) {
    return LMValue::getPoint(key(name));
}
float number(const std::string& name) {
    return LMValue::getFloat(key(name));
}

// The move is relative, so each opening has to be matched by exactly one closing; a repeated one
// would leave the lid displaced. The lid travels by "box_close" when the box opens and by
// "box_open" when it shuts. The easing overshoots the target a little before it settles.
engine::ActionInterval* lidJump(float duration, const std::string& by) {
    return engine::EaseBackOut::create(
        engine::JumpBy::create(duration, point(by), number("box_can1"), static_cast<unsigned>(number("box_can2"))));
}

// The position is in the parent's own coordinates, so particles on a moving node travel with it. A
// missing parent or an unreadable particle file just means no effect.
void addParticle(engine::Node* parent, const std::string& file, const engine::Point& at) {
    if (!parent) return;
    if (engine::ParticleSystem* system = engine::ParticleSystem::create(file)) {
        system->setPosition(at);
        parent->addChild(system);
    }
}

} // namespace

// Both lists are walked by callbacks long after construction, so the model holds its own reference
// to each and gives it back in the destructor.
NewOldModel::NewOldModel(lorimat::LMView* view)
    : LessonModel(view, 6), giftList_(engine::Array::create()), rubbishList_(engine::Array::create()) {
    giftList_->retain();
    rubbishList_->retain();
}

NewOldModel::~NewOldModel() {
    giftList_->release();
    rubbishList_->release();
}

// Gives null without a view, without a child of that tag, or when the child is not an LMSprite,
// which is why callers test the result. Callers that cast further down rely on the tag having been
// given to a node of that class.
lorimat::LMSprite* NewOldModel::sprite(int tag) const {
    lorimat::LMView* view = getView();
    return view ? dynamic_cast<lorimat::LMSprite*>(view->getChildByTag(tag)) : nullptr;
}

bool NewOldModel::init() {
    addLessonBackground();
    giftCount_ = 0;
    // User defaults outlive the scene, so they are reset on each start. A "wandOnce" left false by
    // an earlier visit, for instance, would keep the wand from answering.
    LMSharePre::setBool(kWandOnce, true);
    LMSharePre::setBool(kIsOpen, false);
    LMSharePre::setBool(kVvClick, true);
    LMSharePre::setInt(kNewOrOld, 0);
    wandShow();
    addPanda();
    addButtonBar();
    playIntroVoice();
    addGiftBox();
    LMSharePre::setBool(kDirtTouch, false);
    return true;
}

// Only looks whether the wand was hit. It returns false even on a hit, so the model does not claim
// the touch.
bool NewOldModel::touchBegan(const engine::Point& at) {
    magicWand(convertToNodeSpace(at));
    return false;
}

// Plays the named frames the given number of times and then calls the next step with the panda.
// The step is the last part of the panda's action, so stopAllActions on the panda before the end
// drops it as well; changePanda relies on this to abandon an unfinished path.
void NewOldModel::animateThen(engine::Node* panda, const char* animation, unsigned times,
                              void (NewOldModel::*then)(engine::Node*)) {
    engine::Animate* frames = lorimat::LMAnimate::getInstance()->getAnimate(animation);
    // Without the frames the next step runs at once, before this method returns, so a path still
    // reaches its end.
    if (!frames) {
        (this->*then)(panda);
        return;
    }
    // The cast gives both branches one type; the conditional operator would not find a common base
    // for the two pointer types by itself.
    engine::FiniteTimeAction* play =
        times == 1 ? static_cast<engine::FiniteTimeAction*>(frames) : engine::Repeat::create(frames, times);
    panda->runAction(engine::Sequence::create(play, engine::CallFuncN::create(this, then)));
}

void NewOldModel::wandShow() {
    LMSound::getInstance()->playEffect("sounds/no_magic.mp3");
    auto* wand = new lorimat::LMSprite("newOldScene/wand1.png", point("no_wand"), kWandTag);
    wand->setScale(0);
    wand->playAnimate("noWand", 0, false);
    // Bobbing starts from a callback because an endless action cannot be a step of a sequence.
    wand->runAction(engine::Sequence::create(engine::ScaleTo::create(kWandGrowTime, 1.0f),
                                             engine::CallFuncN::create(this, &NewOldModel::wandUpDown)));
    getView()->addChild(wand, kWandZ);
    addParticle(wand, "newOldScene/magicPar.plist", point("lizi_pos"));
}

// Both moves are relative, so "wand_up" and "wand_down" have to cancel out; any remainder would
// shift the wand a little further every two seconds.
void NewOldModel::wandUpDown(engine::Node* wand) {
    wand->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kWandBobTime, point("wand_up")),
                                 engine::MoveBy::create(kWandBobTime, point("wand_down")))));
}

void NewOldModel::magicWand(const engine::Point& at) {
    lorimat::LMSprite* wand = sprite(kWandTag);
    // The wand stays in the view while it flies off, so its box can still be hit. The flag,
    // cleared before the flight starts, makes such later taps do nothing.
    if (!wand || !wand->boundingBox().containsPoint(at) || !LMSharePre::getBool(kWandOnce)) return;
    LMSharePre::setBool(kWandOnce, false);
    wandMiracle(wand);
}

// Moving, turning and jumping run side by side. The wand is removed one second after the jump,
// which also cuts off a move or turn that is still running, so the times in the values have to fit
// within that span.
void NewOldModel::wandMiracle(engine::Node* wand) {
    LMSound::getInstance()->playEffect("sounds/no_show.mp3");
    auto* jump = engine::JumpBy::create(number("magic_jutime"), point("magic_jupos"), number("magic_jucan1"),
                                        static_cast<unsigned>(number("magic_jucan2")));
    wand->runAction(
        engine::Spawn::create(engine::MoveBy::create(number("magic_time1"), point("magic_pos1")),
                              engine::RotateBy::create(number("magic_rotime"), number("magic_roRound")),
                              engine::Sequence::create(jump, engine::DelayTime::create(1.0f),
                                                       engine::CallFuncN::create(this, &NewOldModel::removeSprite))));
    // Does not wait for the flight: the garments bring their own delays.
    clothShow();
}

void NewOldModel::removeSprite(engine::Node* node) {
    node->removeFromParent();
}

// The loop index doubles as the garment's tag, which the rest of the model uses to tell new (1)
// from old (2).
void NewOldModel::clothShow() {
    lorimat::LMView* view = getView();
    for (int i = 1; i <= 2; ++i) {
        auto* garment = new ClothSprite(LMStringUtil::createWithFormat("newOldScene/cloth%d.png", i),
                                        point(LMStringUtil::createWithFormat("clothPos%d", i)), i, this);
        garment->setScale(0);
        garment->setVisible(false);
        view->addChild(garment);
        // The new clothes appear after 0.2 s and the old ones after 1.2 s.
        garment->runAction(engine::Sequence::create(engine::DelayTime::create(i - 0.8f),
                                                    engine::CallFuncN::create(this, &NewOldModel::realClothShow)));
    }
}

// The cast holds because clothShow schedules this for garments only. Touch comes on here, so a
// garment still waiting for its turn is not offered.
void NewOldModel::realClothShow(engine::Node* garment) {
    garment->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kClothGrowTime, 1.0f)));
    garment->setVisible(true);
    static_cast<ClothSprite*>(garment)->setTouchEnabled(true, 0);
}

// Creates the panda along with everything it may wear, receive or use later. The two paths only
// show, hide and move these nodes, so the tags given here are the ones all later lookups depend
// on.
void NewOldModel::addPanda() {
    lorimat::LMView* view = getView();
    auto* panda = new BesomSprite(kPandaImage, point("panda"), kPandaTag, this);
    panda->setTouchEnabled(true, 0);
    view->addChild(panda, 0);

    // Indexed by i - 1: the third accessory lies at 4, under the worn clothes at 5.
    const int assistZ[kGiftCount] = {5, 5, 4, 5};
    for (int i = 1; i <= kGiftCount; ++i) {
        auto* assist = new lorimat::LMSprite(LMStringUtil::createWithFormat("newOldScene/assist.plist@assist%d.png", i),
                                             point(LMStringUtil::createWithFormat("assist%d", i)), kAssistTag + i);
        // The first accessory belongs to the panda's starting look; the others wait for their
        // gifts.
        assist->setVisible(i == 1);
        view->addChild(assist, assistZ[i - 1]);
    }
    auto* wornNew = new lorimat::LMSprite(kWornNewImage, point("wearPos1"), kWornNewTag);
    wornNew->setVisible(false);
    view->addChild(wornNew, 5);
    auto* wornOld = new lorimat::LMSprite("newOldScene/assist.plist@cloth2_1.png", point("wearPos2"), kWornOldTag);
    wornOld->setVisible(false);
    view->addChild(wornOld, 5);

    for (int i = 1; i <= kGiftCount; ++i) {
        // The gifts share one x and stand at even steps in y. With four gifts i % 5 is simply i,
        // so gift 3 stands at 3 * giftCan2 + giftCan3.
        const engine::Point at(number("giftCan1"), static_cast<float>(i % 5) * number("giftCan2") + number("giftCan3"));
        auto* present = new GirlGiftSprite(LMStringUtil::createWithFormat("newOldScene/gift.plist@gift%d.png", i), at,
                                           kGiftTag + i, this);
        present->setScale(0);
        present->setVisible(false);
        present->setTouchEnabled(true, 0);
        present->setGiven(false);
        // The list keeps the gifts in the order of their numbers, which giftBack needs to walk
        // them backwards.
        giftList_->addObject(present);
        view->addChild(present, 0);
    }

    auto* broom = new BesomSprite("newOldScene/besom.png", point("besomIniPos"), kBroomTag, this);
    // Takes taps only once it has slid in, see besomState.
    broom->setTouchEnabled(false, 0);
    view->addChild(broom, 6);
}

void NewOldModel::addGiftBox() {
    lorimat::LMView* view = getView();
    auto* base = new lorimat::LMSprite("newOldScene/box.png", point("no_box"), kBoxBaseTag);
    base->setVisible(false);
    view->addChild(base, 0);
    for (int i = 1; i <= 2; ++i) {
        // The tags become 11 and 12 and have to agree with kBoxFrontTag and kBoxLidTag, by which
        // the parts are looked up. Their order 6 draws them over the base and the gifts, which lie
        // at 0.
        auto* part = new BoxGiftSprite(LMStringUtil::createWithFormat("newOldScene/box%d.png", i),
                                       point(LMStringUtil::createWithFormat("no_box%d", i)), 10 + i, this);
        part->setVisible(false);
        view->addChild(part, kFrontZ);
    }
}

// Tests the finger's point and not the garment, which has already been sent back to its starting
// place by then. A hit also turns off the garment's touch.
bool NewOldModel::stateForCheck(ClothSprite* garment, const engine::Point& at, int tag) {
    lorimat::LMSprite* panda = sprite(kPandaTag);
    if (!panda || !panda->boundingBox().containsPoint(at)) return false;
    garment->setTouchEnabled(false, 0);
    return true;
}

// Says the garment's word and leaves a button that says it again. The button stays until the next
// garment is used or backInitState clears it.
void NewOldModel::sound(int tag) {
    lorimat::LMView* view = getView();
    const bool isNew = tag == kNewClothTag;
    if (isNew)
        sound1();
    else
        sound2();
    // Only one word stands at a time; a word of the same kind is replaced, never doubled.
    view->removeChildByTag(kNewWordTag);
    view->removeChildByTag(kOldWordTag);
    auto* word = new lorimat::LMButton(isNew ? "no1.png" : "no2.png", point("wordPos"), 0);
    word->setSelector(isNew ? &NewOldModel::sound1 : &NewOldModel::sound2, this);
    view->addChild(word, kWordZ, isNew ? kNewWordTag : kOldWordTag);
}

void NewOldModel::sound1(engine::Ref*) {
    buttonSound();
    LMSound::getInstance()->playEffect("no1.mp3");
}

void NewOldModel::sound2(engine::Ref*) {
    buttonSound();
    LMSound::getInstance()->playEffect("no2.mp3");
}

// Start of both paths, reached by a tap on a garment or a drop on the panda. It first clears what
// the previous path may have left running, then hides the used garment, and the path's own method
// brings the other one back, so the child can switch at any time.
void NewOldModel::changePanda(ClothSprite* garment) {
    // The only action of the model is the end of the new path after its fourth gift: a garment that comes
    // before it starts a path of its own, which that end must not undo.
    stopAllActions();
    sound(garment->getTag());
    // From here on a touch on the panda means dragging, not greeting.
    LMSharePre::setBool(kVvClick, false);
    garment->setVisible(false);
    garment->setTouchEnabled(false, 0);
    auto* panda = static_cast<BesomSprite*>(sprite(kPandaTag));
    if (!panda) return;
    // The panda may have been left anywhere, and at order 99, by a sweep that was broken off.
    panda->setPosition(point("panda"));
    panda->setZOrder(0);
    panda->stopAllActions();
    if (garment->getTag() == kNewClothTag) {
        // Stores the other garment's tag: the new clothes (1) store 2, which later sends
        // backInitState to pandaChangeState2_1.
        LMSharePre::setInt(kNewOrOld, kOldClothTag);
        pandaChangeState1(garment, panda);
    } else {
        LMSharePre::setInt(kNewOrOld, kNewClothTag);
        LMSound::getInstance()->playEffect("sounds/no_sad.mp3");
        pandaChangeState2(garment, panda);
    }
}

// Begins the new path and undoes whatever the old one had set up: broom, old clothes, dirt and
// rubbish. The panda takes no touches until backInitState, while the old garment can be used right
// away.
void NewOldModel::pandaChangeState1(ClothSprite*, BesomSprite* panda) {
    panda->setTouchEnabled(false, 0);
    if (auto* old = static_cast<ClothSprite*>(sprite(kOldClothTag))) {
        old->setTouchEnabled(true, 0);
        old->setVisible(true);
    }
    if (lorimat::LMSprite* broom = sprite(kBroomTag)) {
        // A slide still in progress would carry the broom on from its reset place and then turn
        // its touch on through besomState.
        broom->stopAllActions();
        broom->setPosition(point("besomIniPos"));
        // Back where it starts, as it starts: a broom that had slid in is not handed to the panda now.
        broom->setTouchEnabled(false, 0);
    }
    if (lorimat::LMSprite* worn = sprite(kWornOldTag)) worn->setVisible(false);
    // Hidden only while the happy animation runs; defauleCloth shows it again.
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(false);
    panda->setImage(kPandaImage);
    newCloth(panda);
    giftBoxShow();
    cleanRubish();
}

void NewOldModel::newCloth(BesomSprite* panda) {
    LMSound::getInstance()->playEffect("sounds/no_happy.mp3");
    animateThen(panda, "noPandaH", 1, &NewOldModel::defauleCloth);
}

// Ends the happy animation. The clothes and the accessory are separate nodes laid over the still
// picture, so they appear only once that picture is back.
void NewOldModel::defauleCloth(engine::Node* panda) {
    static_cast<lorimat::LMSprite*>(panda)->setImage(kPandaImage);
    if (lorimat::LMSprite* worn = sprite(kWornNewTag)) worn->setVisible(true);
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(true);
}

void NewOldModel::giftBoxShow() {
    if (lorimat::LMSprite* base = sprite(kBoxBaseTag)) base->setVisible(true);
    for (int tag : {kBoxFrontTag, kBoxLidTag}) {
        if (lorimat::LMSprite* part = sprite(tag)) {
            part->setTouchEnabled(true, 0);
            part->setVisible(true);
        }
    }
}

// Each piece is held by both the list and the view, and both have to be cleared. A piece left in
// the list would keep checkCount from finishing, and one left in the view could no longer be
// swept. Tags whose piece has already been swept are simply not found.
void NewOldModel::cleanRubish() {
    rubbishList_->removeAllObjects();
    lorimat::LMView* view = getView();
    for (int i = 1; i <= kRubbishCount; ++i)
        view->removeChildByTag(kRubbishTag + i);
    view->removeChildByTag(kDirtTag);
}

// Opens or shuts the box depending on "isOpen". The flag changes when the move starts, not when it
// ends, so perPanda reads a box that is just closing as closed.
void NewOldModel::openBox() {
    auto* front = sprite(kBoxFrontTag);
    auto* lid = sprite(kBoxLidTag);
    if (!front || !lid) return;
    // Both parts lead here, so both are locked; otherwise a tap on the other one would start a
    // second relative jump on top of the first.
    front->setTouchEnabled(false, 0);
    lid->setTouchEnabled(false, 0);
    engine::FiniteTimeAction* move = nullptr;
    if (!LMSharePre::getBool(kIsOpen)) {
        LMSound::getInstance()->playEffect("sounds/no_open.mp3");
        LMSharePre::setBool(kIsOpen, true);
        // With duration 0 the lid is moved at once and the gifts follow immediately, whereas on
        // closing they wait for the jump to end.
        move = engine::Sequence::create(lidJump(0, "box_close"), engine::CallFunc::create(this, &NewOldModel::gift));
    } else {
        LMSound::getInstance()->playEffect("sounds/no_close.mp3");
        LMSharePre::setBool(kIsOpen, false);
        move = engine::Sequence::create(lidJump(kBoxOpenTime, "box_open"),
                                        engine::CallFunc::create(this, &NewOldModel::giftBack));
    }
    lid->runAction(move);
    // Runs beside the move and not after it, so the lock lasts 1.3 s in both directions.
    lid->runAction(engine::Sequence::create(engine::DelayTime::create(kBoxLockTime),
                                            engine::CallFuncN::create(this, &NewOldModel::boxClick)));
}

void NewOldModel::boxClick(engine::Node*) {
    for (int tag : {kBoxFrontTag, kBoxLidTag})
        if (lorimat::LMSprite* part = sprite(tag)) part->setTouchEnabled(true, 0);
}

// Brings the gifts out one after another: gift 1 at once, gift 2 after 0.3 s, gift 4 after 0.9 s.
void NewOldModel::gift() {
    for (int i = 1; i <= kGiftCount; ++i) {
        auto* present = static_cast<GirlGiftSprite*>(sprite(kGiftTag + i));
        if (!present) continue;
        // A gift already given comes out again but stays untouchable, so it cannot be counted
        // twice.
        if (!present->isGiven()) present->setTouchEnabled(true, 0);
        present->runAction(engine::Sequence::create(engine::DelayTime::create((i - 1) * kGiftStep),
                                                    engine::CallFuncN::create(this, &NewOldModel::giftShowTime)));
    }
}

void NewOldModel::giftShowTime(engine::Node* present) {
    present->setVisible(true);
    present->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kGiftScaleTime, 1.0f)));
}

void NewOldModel::giftBack() {
    // Last gift first.
    const size_t count = giftList_->count();
    // With four gifts the index runs 3, 2, 1, 0 and the delays 0, 0.1, 0.2 and 0.3 s. The unsigned
    // subtraction cannot wrap, because an empty list skips the loop.
    for (size_t n = 0; n < count; ++n) {
        auto* present = static_cast<engine::Node*>(giftList_->objectAtIndex(count - 1 - n));
        present->runAction(engine::Sequence::create(engine::DelayTime::create(n * kGiftBackStep),
                                                    engine::CallFuncN::create(this, &NewOldModel::backTime)));
    }
}

// Used as the delayed end of giftBack and directly by giftManage. Touch stays off until gift turns
// it on again for those not yet given.
void NewOldModel::backTime(engine::Node* present) {
    static_cast<GirlGiftSprite*>(present)->setTouchEnabled(false, 0);
    present->setVisible(false);
    present->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kGiftScaleTime, 1.0f)));
}

// Marks the gift as used, dresses the panda with what belongs to it and counts it. The fourth one
// starts the end of the new path.
void NewOldModel::girlGiftEvent(GirlGiftSprite* present) {
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create("newOldScene/clothLizi.plist");
    engine::ParticleSystem* glowA = engine::ParticleSystem::create("newOldScene/clothParticle.plist");
    engine::ParticleSystem* glowB = engine::ParticleSystem::create("newOldScene/clothParticle.plist");

    present->setGiven(true);
    // Turned off before the count below, so one gift adds one.
    present->setTouchEnabled(false, 0);
    present->setColor(kGivenColour);
    particleEffect();
    LMSound::getInstance()->playEffect("sounds/no_wear.mp3");

    auto attach = [](engine::ParticleSystem* system, engine::Node* to, const engine::Point& at) {
        if (!system || !to) return;
        system->setPosition(at);
        to->addChild(system);
    };
    // Gift and accessory numbers differ: gift 4 swaps accessory 1 for 2, gift 3 changes the look
    // of the worn clothes, gift 2 shows accessory 3 and gift 1 shows accessory 4.
    switch (present->getTag() - kGiftTag) {
    case 4:
        if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(false);
        if (lorimat::LMSprite* assist = sprite(kAssistTag + 2)) {
            assist->setVisible(true);
            attach(sparkle, assist, point("assis2Pos1"));
        }
        break;
    case 3:
        if (lorimat::LMSprite* worn = sprite(kWornNewTag)) {
            worn->setImage("newOldScene/assist.plist@cloth1_2.png");
            attach(sparkle, worn, point("assisCloPos"));
        }
        break;
    case 2:
        if (lorimat::LMSprite* assist = sprite(kAssistTag + 3)) {
            assist->setVisible(true);
            attach(glowA, assist, point("assis3Pos1"));
            attach(glowB, assist, point("assis3Pos2"));
        }
        break;
    case 1:
        if (lorimat::LMSprite* assist = sprite(kAssistTag + 4)) {
            assist->setZOrder(99);
            assist->setVisible(true);
            attach(glowA, assist, point("assis4Pos1"));
            attach(glowB, assist, point("assis4Pos2"));
        }
        break;
    default:
        break;
    }

    // The old value is compared, so the first three gifts give 0, 1 and 2 and the fourth gives 3,
    // which matches. The delayed end runs on the model itself, not on a node, which is what lets
    // changePanda cancel it.
    const int before = giftCount_++;
    if (before == kGiftCount - 1)
        runAction(engine::Sequence::create(engine::DelayTime::create(kLastGiftDelay),
                                           engine::CallFunc::create(this, &NewOldModel::perPanda)));
}

void NewOldModel::particleEffect() {
    lorimat::LMView* view = getView();
    for (int i = 1; i <= 6; ++i) {
        engine::ParticleSystem* hearts =
            engine::ParticleSystem::create(LMStringUtil::createWithFormat("newOldScene/flyHeart_%d.plist", i));
        if (!hearts) continue;
        hearts->setPosition(point(LMStringUtil::createWithFormat("lizi_%d", i)));
        // No tag is kept for these systems, so they have to remove themselves; otherwise each gift
        // would leave six more in the view.
        hearts->setAutoRemoveOnFinish(true);
        view->addChild(hearts, kHeartZ);
    }
}

void NewOldModel::perPanda() {
    cleanPanda();
    LMSound::getInstance()->playEffect("sounds/no_per.mp3");
    if (lorimat::LMSprite* panda = sprite(kPandaTag)) animateThen(panda, "noPerPanda", 2, &NewOldModel::backInitState);
    // A lid that a tap has just closed (or is closing) must not be moved by another closing jump: it would end
    // away from the box for good.
    const bool open = LMSharePre::getBool(kIsOpen);
    // Cleared before the lid's sequence reaches giftBoxHidden, which would otherwise take the box
    // for open and move the lid a second time. The old value therefore has to be read first.
    LMSharePre::setBool(kIsOpen, false);
    if (lorimat::LMSprite* lid = sprite(kBoxLidTag)) {
        // The plain delay is as long as the jump, so the box disappears at the same moment whether
        // or not the lid has to move.
        engine::FiniteTimeAction* shut =
            open ? static_cast<engine::FiniteTimeAction*>(lidJump(kBoxShutTime, "box_open"))
                 : static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(kBoxShutTime));
        lid->runAction(engine::Sequence::create(shut, engine::CallFunc::create(this, &NewOldModel::giftBoxHidden),
                                                engine::CallFunc::create(this, &NewOldModel::giftManage)));
    }
    giftBack();
    for (int tag : {kBoxFrontTag, kBoxLidTag})
        if (lorimat::LMSprite* part = sprite(tag)) part->setTouchEnabled(false, 0);
}

// Takes off the accessories and the new clothes but leaves the worn old clothes alone, because
// pandaChangeState2 shows those before it calls this.
void NewOldModel::cleanPanda() {
    for (int i = 1; i <= kGiftCount; ++i)
        if (lorimat::LMSprite* assist = sprite(kAssistTag + i)) assist->setVisible(false);
    if (lorimat::LMSprite* worn = sprite(kWornNewTag)) worn->setVisible(false);
}

// Puts the box away and starts the gift count afresh, so the next new path again needs all four.
void NewOldModel::giftBoxHidden() {
    giftCount_ = 0;
    // True when the old clothes are used while the box stands open; the lid is then put back in
    // one step. After perPanda the flag is already false and this part is skipped.
    if (LMSharePre::getBool(kIsOpen)) {
        LMSharePre::setBool(kIsOpen, false);
        if (lorimat::LMSprite* lid = sprite(kBoxLidTag)) lid->runAction(lidJump(0, "box_open"));
        giftManage();
    }
    if (lorimat::LMSprite* base = sprite(kBoxBaseTag)) base->setVisible(false);
    for (int tag : {kBoxFrontTag, kBoxLidTag}) {
        if (lorimat::LMSprite* part = sprite(tag)) {
            part->setTouchEnabled(false, 0);
            part->setVisible(false);
        }
    }
}

// Makes the gifts as good as new for the next round: not given, untinted, hidden and untouchable.
void NewOldModel::giftManage() {
    for (engine::Ref* object : *giftList_) {
        auto* present = static_cast<GirlGiftSprite*>(object);
        // A delayed giftShowTime still waiting here would bring the gift back after the box is
        // gone.
        present->stopAllActions();
        present->setGiven(false);
        present->setColor(engine::Color3B(255, 255, 255));
        backTime(present);
    }
}

// Begins the old path and undoes the new one. The panda stays untouchable until the broom is
// handed over in besomEvent.
void NewOldModel::pandaChangeState2(ClothSprite*, BesomSprite* panda) {
    panda->setTouchEnabled(false, 0);
    if (auto* fresh = static_cast<ClothSprite*>(sprite(kNewClothTag))) {
        fresh->setTouchEnabled(true, 0);
        fresh->setVisible(true);
    }
    if (lorimat::LMSprite* worn = sprite(kWornNewTag)) {
        // The third gift may have changed this picture, so the first look is restored for the next
        // time.
        worn->setImage(kWornNewImage);
        worn->setVisible(false);
    }
    if (lorimat::LMSprite* worn = sprite(kWornOldTag)) worn->setVisible(true);
    panda->setImage("newOldScene/pandaSad.png");
    giftBoxHidden();
    giftManage();
    cleanPanda();
    besomShow();
    addRubish();
}

void NewOldModel::besomShow() {
    LMSound::getInstance()->playEffect("sounds/no_sao.mp3");
    lorimat::LMSprite* broom = sprite(kBroomTag);
    if (!broom) return;
    broom->setVisible(true);
    // The slide is relative and counts on the broom standing at "besomIniPos". Both the new path's
    // start and the old path's end put it back there; without that it would come to rest further
    // along each time.
    broom->runAction(engine::Sequence::create(engine::MoveBy::create(kBroomTime, point("besom")),
                                              engine::CallFuncN::create(this, &NewOldModel::besomState)));
}

void NewOldModel::besomState(engine::Node* broom) {
    static_cast<BesomSprite*>(broom)->setTouchEnabled(true, 0);
}

// The view draws the pieces, while the list records which are still to be swept. The list is empty
// on arrival, since either a finished sweep or cleanRubish has emptied it.
void NewOldModel::addRubish() {
    lorimat::LMView* view = getView();
    auto* dirt = new DiretView();
    dirt->setPosition(engine::Point(0, 0));
    // Added before the rubbish at the same order, so the pieces are drawn over the dirt. The tag
    // is how the layer is found again for removal.
    view->addChild(dirt, 0, kDirtTag);
    for (int i = 1; i <= kRubbishCount; ++i) {
        auto* rubbish = new lorimat::LMSprite(LMStringUtil::createWithFormat("newOldScene/rubbish%d.png", i),
                                              point(LMStringUtil::createWithFormat("rub_pos%d", i)), kRubbishTag + i);
        rubbishList_->addObject(rubbish);
        view->addChild(rubbish, 0);
    }
}

// The broom node disappears and the panda changes its picture instead. Its touch comes on while
// "vvClick" is false, so from now on it can be dragged.
void NewOldModel::besomEvent(BesomSprite* broom) {
    broom->setTouchEnabled(false, 0);
    broom->setVisible(false);
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(false);
    if (lorimat::LMSprite* worn = sprite(kWornOldTag)) worn->setVisible(false);
    if (auto* panda = static_cast<BesomSprite*>(sprite(kPandaTag))) {
        panda->setTouchEnabled(true, 0);
        panda->setImage("newOldScene/pandaSd.png");
    }
}

void NewOldModel::clickPanda(BesomSprite* panda) {
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(false);
    // A tap during a greeting is ignored, so neither the animation nor its closing step is started
    // twice.
    if (panda->numberOfRunningActions() > 0) return;
    LMSound::getInstance()->playEffect("sounds/no_hi.mp3");
    animateThen(panda, "noHello", 1, &NewOldModel::setPositonBack);
}

// Closes the greeting by restoring what clickPanda hid and the frames replaced.
void NewOldModel::setPositonBack(engine::Node* panda) {
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(true);
    static_cast<lorimat::LMSprite*>(panda)->setImage(kPandaImage);
    panda->setPosition(point("panda"));
}

// Runs on each move of the drag and takes away every piece the panda's box overlaps.
void NewOldModel::checkRubish(BesomSprite* panda) {
    // Lets DiretView wipe under the finger; stopSweep switches it off, so the dirt is wiped only
    // during a drag of the panda.
    LMSharePre::setBool(kDirtTouch, true);
    const engine::Rect sweep = panda->boundingBox();
    // Hits are gathered first, because removing from the list while walking it would disturb the
    // loop.
    std::vector<engine::Node*> swept;
    for (engine::Ref* object : *rubbishList_) {
        auto* rubbish = static_cast<engine::Node*>(object);
        if (rubbish->boundingBox().intersectsRect(sweep)) swept.push_back(rubbish);
    }
    for (engine::Node* rubbish : swept) {
        // The view's reference keeps it while the list lets go of it.
        rubbish->retain();
        rubbishList_->removeObject(rubbish);
        rubbish->removeFromParent();
        rubbish->release();
    }
}

// Called on each move too, but it goes on only when the panda has no action running, so one sweep
// does not stack animations. The first sound is played by hand because the schedule waits 0.3 s
// before its first call.
void NewOldModel::pandaCleanRubbish(BesomSprite* panda) {
    if (panda->numberOfRunningActions() > 0) return;
    saoSound(0);
    schedule(engine::selector(this, &NewOldModel::saoSound), kSweepSoundInterval);
    panda->playAnimate("noSweep", 0, false);
}

void NewOldModel::saoSound(float) {
    LMSound::getInstance()->playEffect(
        LMStringUtil::createWithFormat("sounds/no_saoSound%d.mp3", lorimat::LMRandomUtil::createInt(1, 3)));
}

// Undoes what checkRubish and pandaCleanRubbish switched on. A cancelled touch comes straight
// here, so it does not end the path even if nothing is left to sweep.
void NewOldModel::stopSweep(BesomSprite* panda) {
    LMSharePre::setBool(kDirtTouch, false);
    unschedule(engine::selector(this, &NewOldModel::saoSound));
    panda->stopAllActions();
}

void NewOldModel::checkCount(BesomSprite* panda) {
    // Has to come before the animation below, since it stops every action of the panda.
    stopSweep(panda);
    // With even one piece left the panda stays touchable where it is, and the next drag goes on
    // sweeping. Only rubbish decides this: dirt not yet wiped is removed with its layer.
    if (!rubbishList_->empty()) return;
    panda->setTouchEnabled(false, 0);
    animateThen(panda, "noSweat", 1, &NewOldModel::backInitState);
    LMSound::getInstance()->playEffect("sounds/no_han.mp3", kSweatVoiceDelay);
    getView()->removeChildByTag(kDirtTag);
}

// Common end of both paths: the word goes, taps greet again, and the stored tag picks the
// clean-up. After the old clothes it holds 1 and leads to pandaChangeState1_1, after the new ones
// 2 and pandaChangeState2_1.
void NewOldModel::backInitState(engine::Node* node) {
    lorimat::LMView* view = getView();
    auto* panda = static_cast<BesomSprite*>(node);
    view->removeChildByTag(kNewWordTag);
    view->removeChildByTag(kOldWordTag);
    panda->setZOrder(0);
    LMSharePre::setBool(kVvClick, true);
    if (LMSharePre::getInt(kNewOrOld) == kNewClothTag)
        pandaChangeState1_1(panda);
    else if (LMSharePre::getInt(kNewOrOld) == kOldClothTag)
        pandaChangeState2_1(panda);
    // Must come last, because pandaChangeState1_1 turns the touch off.
    panda->setTouchEnabled(true, 0);
}

// Clean-up after sweeping. The old garment is offered again, the panda gets its first look and
// place, and the broom, hidden since besomEvent, is only moved back so that its next slide starts
// from the right spot.
void NewOldModel::pandaChangeState1_1(BesomSprite* panda) {
    panda->setPosition(point("panda"));
    panda->setTouchEnabled(false, 0);
    if (auto* old = static_cast<ClothSprite*>(sprite(kOldClothTag))) {
        old->setTouchEnabled(true, 0);
        old->setVisible(true);
    }
    if (lorimat::LMSprite* broom = sprite(kBroomTag)) {
        broom->stopAllActions();
        broom->setPosition(point("besomIniPos"));
    }
    if (lorimat::LMSprite* worn = sprite(kWornNewTag)) worn->setVisible(false);
    if (lorimat::LMSprite* worn = sprite(kWornOldTag)) worn->setVisible(false);
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(true);
    panda->setImage(kPandaImage);
}

// Clean-up after the gifts, with the new garment offered again.
void NewOldModel::pandaChangeState2_1(BesomSprite* panda) {
    if (auto* fresh = static_cast<ClothSprite*>(sprite(kNewClothTag))) {
        fresh->setTouchEnabled(true, 0);
        fresh->setVisible(true);
    }
    if (lorimat::LMSprite* worn = sprite(kWornNewTag)) {
        worn->setImage(kWornNewImage);
        worn->setVisible(false);
    }
    if (lorimat::LMSprite* worn = sprite(kWornOldTag)) worn->setVisible(false);
    panda->setImage(kPandaImage);
    // The lid's sequence in perPanda calls this as well, sooner or later than here. The box
    // already counts as closed, so neither call moves the lid.
    giftBoxHidden();
    cleanPanda();
    // After cleanPanda, which hides this accessory along with the rest.
    if (lorimat::LMSprite* assist = sprite(kAssistTag + 1)) assist->setVisible(true);
}

// Touch goes first, so that no tap can start something new while the repeating sweep sound and the
// actions are being taken down.
void NewOldModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
    removeAllActions();
}
