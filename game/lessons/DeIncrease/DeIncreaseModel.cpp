/*
 * Plays a loop of pumping up balloons and bursting them. scaleBallon() swells a balloon at the
 * pump; at full size flyBalloon() sends its flying twin to the panda, and showHandBalloon() lands
 * it and shows the held one. A tap on a held balloon reaches balloonExplode(), which hides it
 * after a puff. Balloon i exists three times, tied by the tags i, i + kGrowTag and i + kFlyTag.
 * missing_ lists the held balloons not on the bunch; LMSharePre keeps the growing number, the
 * flight flag and the mode flag, and theNextBalloon() chooses what grows next.
 */
#include "game/lessons/DeIncrease/DeIncreaseModel.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Array.h"
#include "engine/nodes/Animate.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/lessons/DeIncrease/Balloon.h"
#include "game/lessons/DeIncrease/Inflator.h"
#include "game/lessons/DeIncrease/PandaPuSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

constexpr int kFirstShownBalloons = 2;
// More missing balloons than this and the panda sinks to its low place.
constexpr int kPandaLowMissing = 6;
constexpr float kFlightTime = 2.0f;
constexpr float kScoreFadeTime = 1.0f;
constexpr float kDecreaseVoiceDelay = 0.5f;
constexpr float kHandFirstDelay = 1.0f;
constexpr float kHandBlink = 0.2f;

// Number of the balloon the pump fills while some are missing, counted from 1 without a tag
// offset.
const char* const kGrowType = "curGrowType";
// True from launch to landing; scaleBallon() grows nothing meanwhile.
const char* const kBallFly = "ballFly";
// True once a stroke has found the bunch full, until a stroke finds a balloon missing.
const char* const kDeReset = "deReset";

std::string key(const std::string& name) {
    return "DeIncrease_pos." + name;
}
std::string key(const char* format, int i) {
    return key(LMStringUtil::createWithFormat(format, i));
}
engine::Point point(const std::string& name) {
    return LMValue::getPoint(key(name));
}
float number(const std::string& name) {
    return LMValue::getFloat(key(name));
}

std::string balloonImage(int i) {
    return LMStringUtil::createWithFormat("DeIncreaseScene/balloon.plist@balloon_%d.png", i);
}

} // namespace

DeIncreaseModel::DeIncreaseModel(lorimat::LMView* view) : LessonModel(view, 7), missing_(engine::Array::create()) {
    missing_->retain();
}

DeIncreaseModel::~DeIncreaseModel() {
    missing_->release();
}

bool DeIncreaseModel::init() {
    addLessonBackground();
    addSource();
    loopCounter_ = 0;
    // Balloons 1 and 2 start on the bunch, so 3 is the first one missing.
    LMSharePre::setInt(kGrowType, 3);
    // LMSharePre outlives the scene: a flight cut off by leaving would otherwise leave this true
    // and the pump idle.
    LMSharePre::setBool(kBallFly, false);
    LMSharePre::setBool(kDeReset, false);
    return true;
}

void DeIncreaseModel::addSource() {
    lorimat::LMView* view = getView();

    auto* hand = new lorimat::LMSprite("DeIncreaseScene/deHand1.png", point("hand"));
    view->addChild(hand, 11, kGuideHandTag);
    hand->runAction(engine::Sequence::create(engine::DelayTime::create(kHandFirstDelay),
                                             engine::CallFuncN::create(this, &DeIncreaseModel::guideAction)));

    auto* pumpHandle = new Inflator("DeIncreaseScene/pump2.png", point("pump"), kPumpTag, this);
    view->addChild(pumpHandle);
    pumpHandle->setTouchEnabled(true, 0);
    pumpHandle->setZOrder(1);
    pumpHandle->setAnchorPoint(engine::Point(0.5f, 0));
    auto* pumpBody = new lorimat::LMSprite("DeIncreaseScene/pump1.png", point("pumpWei"), kPumpBodyTag);
    view->addChild(pumpBody);
    pumpBody->setAnchorPoint(engine::Point(0.5f, 0));

    // Must be in the view before sortBalloon(), which finds the panda by tag and hangs the
    // balloons on it.
    auto* pandaSprite = new PandaPuSprite(PandaPuSprite::kRestingFrame, point("panda"), kPandaTag, this);
    pandaSprite->setTouchEnabled(true, 0);
    view->addChild(pandaSprite, 40);

    auto* score = new lorimat::LMSprite("DeIncreaseScene/score.png", point("PICTURE"), kScoreTag);
    view->addChild(score);
    score->setVisible(false);

    sortBalloon();
    addButtonBar();
    playIntroVoice();
}

// Together with guideAction2() this swaps the two hand pictures every 0.2 s, each callback
// starting the next wait, until the hand's actions are stopped.
void DeIncreaseModel::guideAction(engine::Node* hand) {
    static_cast<lorimat::LMSprite*>(hand)->setImage("DeIncreaseScene/deHand2.png");
    hand->runAction(engine::Sequence::create(engine::DelayTime::create(kHandBlink),
                                             engine::CallFuncN::create(this, &DeIncreaseModel::guideAction2)));
}

void DeIncreaseModel::guideAction2(engine::Node* hand) {
    static_cast<lorimat::LMSprite*>(hand)->setImage("DeIncreaseScene/deHand1.png");
    hand->runAction(engine::Sequence::create(engine::DelayTime::create(kHandBlink),
                                             engine::CallFuncN::create(this, &DeIncreaseModel::guideAction)));
}

void DeIncreaseModel::sortBalloon() {
    PandaPuSprite* holder = panda();
    for (int i = 1; i <= kBalloonCount; ++i) {
        auto* line = new lorimat::LMSprite(
            LMStringUtil::createWithFormat("DeIncreaseScene/ballone_line.plist@ballone_line_%d.png", i),
            point(LMStringUtil::createWithFormat("string%d", i)));
        auto* balloon = new Balloon(balloonImage(i), point(LMStringUtil::createWithFormat("balloonPos%d", i)), this);
        // The string is a child of its balloon, so it moves with it; its own tag lets a burst hide
        // the string alone while the puff stays visible.
        balloon->addChild(line, -1, i + kStringTag);
        balloon->setVisible(false);
        holder->addChild(balloon, LMValue::getInt(key("deOrder%d", i)), i);
        showInitBalloon(balloon);
    }
    initPumpShow();
    initFlyBalloon();
}

void DeIncreaseModel::showInitBalloon(Balloon* balloon) {
    if (balloon->getTag() <= kFirstShownBalloons) {
        balloon->setVisible(true);
        balloon->setTouchEnabled(true, 0);
    } else {
        missing_->addObject(balloon);
    }
}

void DeIncreaseModel::initPumpShow() {
    lorimat::LMView* view = getView();
    for (int i = 1; i <= kBalloonCount; ++i) {
        auto* grow = new Balloon(LMStringUtil::createWithFormat("DeIncreaseScene/grow.plist@grow_%d.png", i),
                                 point("grow"), i + kGrowTag, this);
        grow->setReady(1);
        view->addChild(grow, 2);
        grow->setVisible(i + kGrowTag == 33);
        grow->setScale(number("growScale"));
        grow->setAnchorPoint(engine::Point(0.01f, 0.25f));
    }
}

void DeIncreaseModel::initFlyBalloon() {
    lorimat::LMView* view = getView();
    for (int i = 1; i <= kBalloonCount; ++i) {
        auto* fly =
            new Balloon(LMStringUtil::createWithFormat("DeIncreaseScene/fly_balloon.plist@fly_balloon_%d.png", i),
                        point("flyBegin"), i + kFlyTag, this);
        fly->setVisible(false);
        // The same stacking as on the bunch, raised by 30: an order of 5 flies at 35, behind the
        // panda at 40.
        view->addChild(fly, LMValue::getInt(key("deOrder%d", i)) + 30);
    }
}

void DeIncreaseModel::setNomamlGrow() {
    lorimat::LMView* view = getView();
    for (int tag = kGrowTag + 1; tag <= kGrowTag + kBalloonCount; ++tag) {
        auto* grow = static_cast<Balloon*>(view->getChildByTag(tag));
        // A ready balloon is left alone: this runs on each stroke while balloons are missing, and
        // resetting it would undo the strokes so far.
        if (!grow || grow->getReady() == 1) continue;
        grow->setReady(1);
        grow->setVisible(false);
        grow->setPosition(point("grow"));
        grow->setScale(number("growScale"));
    }
}

// One pump stroke. With balloons missing it grows the one chosen in kGrowType; with a full bunch
// it takes loopCounter_, and the ready mark 0 lets setNomamlGrow() put that one back if a held
// balloon bursts before it is full. During a flight just the bookkeeping is done.
void DeIncreaseModel::scaleBallon(float step) {
    lorimat::LMView* view = getView();
    Balloon* grow = nullptr;
    if (!missing_->empty()) {
        setNomamlGrow();
        LMSharePre::setBool(kDeReset, false);
        grow = static_cast<Balloon*>(view->getChildByTag(returnGrowBalloonType()));
    } else {
        grow = static_cast<Balloon*>(view->getChildByTag(loopCounter_ + kGrowTag));
        if (grow) grow->setReady(0);
        LMSharePre::setBool(kDeReset, true);
    }
    if (!grow || returnFly()) return;
    // Size is tested before growing: from 0.5 with a step of 0.25 two strokes reach 1.0 and the
    // third launches the balloon, then sets the pump's copy back to its starting size.
    if (grow->getScale() >= 1) {
        flyBalloon(grow);
        grow->setVisible(false);
        grow->setPosition(point("grow"));
        grow->setScale(number("growScale"));
    } else {
        grow->setVisible(true);
        grow->setScale(grow->getScale() + step);
        const engine::Point at = grow->getPosition();
        // The shift is proportional to the step, so the drift follows the growth, not the number
        // of strokes: with clickCan1 at 40, a step of 0.25 lifts the balloon by 10.
        grow->setPosition(at.x - number("clickCan2") * step, at.y + number("clickCan1") * step);
    }
}

void DeIncreaseModel::flyBalloon(Balloon* grown) {
    lorimat::LMView* view = getView();
    if (engine::Node* hand = view->getChildByTag(kGuideHandTag)) hand->setVisible(false);
    LMSharePre::setBool(kBallFly, true);
    // Tag arithmetic leads from the pump's copy to the flying one and on to the held one: kGrowTag
    // + 4, kFlyTag + 4, 4.
    engine::Node* fly = view->getChildByTag(grown->getTag() + kFlyTag - kGrowTag);
    PandaPuSprite* holder = panda();
    engine::Node* target = fly && holder ? holder->getChildByTag(fly->getTag() - kFlyTag) : nullptr;
    if (!target) return;
    fly->setVisible(true);
    // The held balloon's position is in the panda's space, so it is converted, once at launch; a
    // later move of the panda does not change the end point.
    engine::Point to = holder->convertToWorldSpace(target->getPosition());
    to.y -= number("verticalPos");
    fly->runAction(engine::Sequence::create(engine::MoveTo::create(kFlightTime, to),
                                            engine::CallFuncN::create(this, &DeIncreaseModel::showHandBalloon)));
}

void DeIncreaseModel::showHandBalloon(engine::Node* flying) {
    addButton();
    flying->setPosition(point("flyBegin"));
    flying->setVisible(false);
    PandaPuSprite* holder = panda();
    auto* balloon = holder ? static_cast<Balloon*>(holder->getChildByTag(flying->getTag() - kFlyTag)) : nullptr;
    if (balloon) {
        // The balloon may have burst during the flight: its burst would hide it again once the puff ends.
        if (balloon->numberOfRunningActions() > 0) {
            balloon->stopAllActions();
            balloon->setImage(balloonImage(balloon->getTag()));
        }
        balloon->setVisible(true);
        balloon->setTouchEnabled(true, 0);
        if (engine::Node* line = balloon->getChildByTag(balloon->getTag() + kStringTag)) line->setVisible(true);
        // Off the list before the two calls at the end, since both decide by what is still
        // missing.
        if (!missing_->empty()) missing_->removeObject(balloon);
    }
    pandaUpOrDown();
    theNextBalloon();
}

void DeIncreaseModel::theNextBalloon() {
    if (missing_->empty()) {
        LMSharePre::setBool(kBallFly, false);
        // Runs from 1 to kBalloonCount and round again: kBalloonCount + 1 leaves remainder 1, so
        // the counter does not return to 0, for which there is no growing balloon.
        loopCounter_ += 1;
        if (loopCounter_ > kBalloonCount) loopCounter_ %= kBalloonCount;
    } else {
        // The last entry is the latest burst, or else the highest number left: after 3 has landed
        // at the start, kBalloonCount grows next.
        LMSharePre::setInt(kGrowType, static_cast<engine::Node*>(missing_->lastObject())->getTag());
        LMSharePre::setBool(kBallFly, false);
    }
}

// Picks one of five puff colours: 1 gives 3, 2 to 6 give 1 to 5, 7 to 11 give 1 to 5 again, and 12
// or more give 1.
int DeIncreaseModel::burstColour(int balloon) {
    if (balloon == 1) return 3;
    if (balloon <= 6) return balloon - 1;
    if (balloon <= 11) return balloon - 6;
    return 1;
}

void DeIncreaseModel::balloonExplode(Balloon* balloon) {
    LMSound::getInstance()->playEffect("sounds/in_decrease/po.mp3");
    // A full bunch is the free loop also before its first stroke has set "deReset".
    const bool freeLoop = missing_->empty() || LMSharePre::getBool(kDeReset);
    // The mode is read before this, as adding the balloon makes the list non-empty. With a full
    // bunch, bursting 5 and then 2 before the next stroke makes 2 grow first; a burst after that
    // stroke waits in the list.
    missing_->addObject(balloon);
    // In the free loop the next balloon is chosen at once; during a flight the landing chooses it, so that
    // the pump stays idle until then and the loop's flight is not followed by a second one.
    if (freeLoop && !returnFly()) theNextBalloon();
    pandaUpOrDown();
    deButton();
    if (engine::Node* line = balloon->getChildByTag(balloon->getTag() + kStringTag)) line->setVisible(false);

    const std::string name = LMStringUtil::createWithFormat("de_color%d", burstColour(balloon->getTag()));
    engine::Animate* puff = lorimat::LMAnimate::getInstance()->getAnimate(name);
    lorimat::LMAnimate::getInstance()->dynamicUnLoad(name);
    if (!puff) {
        backNormalState(balloon);
        return;
    }
    balloon->runAction(
        engine::Sequence::create(puff, engine::CallFuncN::create(this, &DeIncreaseModel::backNormalState)));
}

void DeIncreaseModel::backNormalState(engine::Node* balloon) {
    // The puff has replaced the picture, so the balloon's own one is set again for its next
    // showing.
    static_cast<Balloon*>(balloon)->setImage(balloonImage(balloon->getTag()));
    balloon->setVisible(false);
}

void DeIncreaseModel::pandaUpOrDown() {
    PandaPuSprite* holder = panda();
    if (!holder) return;
    holder->rest();
    const bool low = missing_->count() > static_cast<size_t>(kPandaLowMissing);
    const engine::Point to = point(low ? "panda" : "pandaUp");
    const float distance = low ? holder->getPositionY() - to.y : to.y - holder->getPositionY();
    const float speed = number("pandaV");
    // A speed of zero or less would divide by it: the panda goes there at once.
    if (speed <= 0) {
        holder->setPosition(to);
        return;
    }
    // Distance over speed keeps the pace the same wherever the move begins: 120 at a speed of 60
    // takes 2 s, half the way 1 s.
    holder->runAction(engine::MoveTo::create(distance / speed, to));
}

void DeIncreaseModel::pandaShow(PandaPuSprite* holder) {
    // Any running action, a move to the other place included, makes the request void, so nothing
    // is broken off halfway.
    if (holder->numberOfRunningActions() > 0) return;
    LMSound::getInstance()->playEffect("sounds/in_decrease/pumo.mp3");
    holder->playAnimate("de_pandaShow", 1, false);
}

void DeIncreaseModel::flashScore(const char* image) {
    auto* score = static_cast<lorimat::LMSprite*>(getView()->getChildByTag(kScoreTag));
    if (!score) return;
    // An earlier fade is ended and the opacity restored, otherwise a quick second score would
    // start half faded.
    score->stopAllActions();
    score->setVisible(true);
    score->setImage(image);
    score->setOpacity(255);
    score->runAction(engine::FadeOut::create(kScoreFadeTime));
}

void DeIncreaseModel::addButton() {
    lorimat::LMView* view = getView();
    flashScore("DeIncreaseScene/score.png");
    sound1();
    view->removeChildByTag(kDecreaseWordTag);
    if (view->getChildByTag(kIncreaseWordTag)) return;
    auto* word = new lorimat::LMButton("increase.png", point("in_desease"), 0);
    word->setSelector(&DeIncreaseModel::sound1, this);
    view->addChild(word, 1, kIncreaseWordTag);
}

void DeIncreaseModel::deButton() {
    lorimat::LMView* view = getView();
    flashScore("DeIncreaseScene/score2.png");
    // Half a second late, so the voice follows the burst sound that balloonExplode() started.
    LMSound::getInstance()->playEffect("decrease.mp3", kDecreaseVoiceDelay);
    view->removeChildByTag(kIncreaseWordTag);
    if (view->getChildByTag(kDecreaseWordTag)) return;
    auto* word = new lorimat::LMButton("decrease.png", point("in_desease"), 0);
    word->setSelector(&DeIncreaseModel::sound2, this);
    view->addChild(word, 1, kDecreaseWordTag);
}

void DeIncreaseModel::sound1(engine::Ref* sender) {
    LMSound::getInstance()->playEffect("increase.mp3");
}

void DeIncreaseModel::sound2(engine::Ref* sender) {
    LMSound::getInstance()->playEffect("decrease.mp3");
}

int DeIncreaseModel::returnGrowBalloonType() const {
    return LMSharePre::getInt(kGrowType) + kGrowTag;
}

bool DeIncreaseModel::returnFly() const {
    return LMSharePre::getBool(kBallFly);
}

Inflator* DeIncreaseModel::pump() const {
    lorimat::LMView* view = getView();
    return view ? static_cast<Inflator*>(view->getChildByTag(kPumpTag)) : nullptr;
}

PandaPuSprite* DeIncreaseModel::panda() const {
    lorimat::LMView* view = getView();
    return view ? static_cast<PandaPuSprite*>(view->getChildByTag(kPandaTag)) : nullptr;
}

// Does the two default steps itself and adds its own: removeAllActions() ends actions but not
// scheduled selectors, so the pump handle's timers are stopped separately.
void DeIncreaseModel::stopSceneEffect() {
    lorimat::LMView* view = getView();
    if (engine::Node* hand = view->getChildByTag(kGuideHandTag)) hand->stopAllActions();
    if (Inflator* handle = pump()) handle->unscheduleAllSelectors();
    switchTouchOff();
    removeAllActions();
}
