/*
 * Plays a repeatable round: a lamp rises, a genie comes out, offers a gift box and goes back.
 * showMagicLamp creates the nodes once, and later steps show, hide and reset them, so each round
 * has to leave them ready for the next. Action callbacks chain the steps from lampExciting to
 * showBox; there the round waits for openBox, whose timer leads through backInitState to
 * lampBakInitPos. Nodes are looked up by tag at each step, and the tag of the opened box is kept
 * in the user defaults.
 */
#include "game/lessons/MagicLamp/MagicLampModel.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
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
#include "game/lessons/MagicLamp/AlaSprite.h"
#include "game/lessons/MagicLamp/BoxSprite.h"
#include "game/lessons/MagicLamp/MagicSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

constexpr float kLampRiseTime = 1.7f;
constexpr float kSmokeToPen = 1.0f;
constexpr float kHoverTime = 1.0f;
constexpr float kBoxTime = 1.0f;
constexpr float kBackDelay = 0.2f;
constexpr float kBackTime = 1.0f;
constexpr float kBackScale = 0.1f;

const char* const kBoxType = "myBoxType";

// Names gain the "magicLamp." prefix here, so "alaU" is looked up as "magicLamp.alaU".
engine::Point point(const char* name) {
    return LMValue::getPoint(std::string("magicLamp.") + name);
}
float number(const char* name) {
    return LMValue::getFloat(std::string("magicLamp.") + name);
}
engine::Point boxPoint(int i) {
    return LMValue::getPoint(LMStringUtil::createWithFormat("magicLamp.box%dPos", i));
}
/// Box 1 or 2 at random.
int randomBox() {
    return lorimat::LMRandomUtil::createInt(1, 3);
}

/// One pass of the named animation; a missing one takes no time, so the steps after it still run.
engine::FiniteTimeAction* frames(const std::string& name) {
    lorimat::LMAnimate* animates = lorimat::LMAnimate::getInstance();
    engine::Animate* animate = animates->getAnimate(name);
    animates->dynamicUnLoad(name);
    if (animate) return animate;
    engine::log("MagicLamp: no animation named \"%s\"", name.c_str());
    return engine::DelayTime::create(0);
}

} // namespace

MagicLampModel::MagicLampModel(lorimat::LMView* view) : LessonModel(view, 1) {}

bool MagicLampModel::init() {
    addLessonBackground();
    addButton();
    showMagicLamp();
    return true;
}

void MagicLampModel::addButton() {
    addButtonBar();
    playIntroVoice();
}

void MagicLampModel::showMagicLamp() {
    lorimat::LMView* view = getView();

    auto* smoke = new lorimat::LMSprite("magicLampScene/smoke.plist@smoke1.png", point("smokePos"), kSmokeTag);
    smoke->setVisible(false);
    view->addChild(smoke, 0);

    auto* ala =
        new AlaSprite("magicLampScene/aladdinShow.plist@aladdinShow1.png", point("aladdinPos"), kGenieTag, this);
    ala->setVisible(false);
    view->addChild(ala, 11);

    auto* pen = new lorimat::LMSprite("magicLampScene/aladdinShow.plist@pen1.png", point("pengPos"), kPenSmokeTag);
    pen->setVisible(false);
    view->addChild(pen, 12);

    const int first = randomBox();
    for (int i = 1; i <= 2; ++i) {
        // Box 1 takes the place drawn and box 2 the other one: if first is 2, box 1 stands at
        // box2Pos and box 2 at 3 - 2 = 1, box1Pos.
        const int at = i == 1 ? first : 3 - first;
        auto* gift = new BoxSprite(LMStringUtil::createWithFormat("magicLampScene/box%d_1.png", i), boxPoint(at),
                                   kBoxTag + i, this);
        // Scale 0 keeps the box out of sight until showBox picks it and scales it up to 1.
        gift->setScale(0);
        gift->setTouchEnabled(true, 0);
        gift->setFlag(true);
        view->addChild(gift, 0);
    }

    auto* magic = new MagicSprite("magicLampScene/normalLamp.png", point("lampPos"), kLampTag, this);
    magic->setTouchEnabled(true, 0);
    // At 15 the lamp lies above the genie at 11 and the puff at 12, so both pass behind it.
    view->addChild(magic, 15);

    LMSound::getInstance()->playEffect("sounds/ml_san.mp3");
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("magicLampScene/shang.plist")) {
        sparkle->setPosition(point("liziPos"));
        // The tag lets changeImage hide the sparkle while the lamp is out and lampBakInitPos show
        // it again.
        magic->addChild(sparkle, 0, kSparkleTag);
    }
}

// The lamp is marked as out before it starts to rise, and lampBakInitPos clears the mark at the
// end of the round. Move and scaling share the same 1.7 seconds, and the two callbacks follow in
// order.
void MagicLampModel::lampExciting(MagicSprite* magic) {
    LMSound::getInstance()->playEffect("sounds/ml_left.mp3");
    magic->setOut(true);
    magic->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kLampRiseTime, point("normallampPos")),
                                                       engine::ScaleTo::create(kLampRiseTime, number("lampScale"))),
                                 engine::CallFunc::create(this, &MagicLampModel::changeImage),
                                 engine::CallFunc::create(this, &MagicLampModel::showSmoke)));
}

// A running action, the rise included, keeps the glow from starting on top of it.
void MagicLampModel::lampBright(MagicSprite* magic) {
    if (magic->numberOfRunningActions() > 0) return;
    magic->playAnimate("lamp_light", 1, true);
}

// The plain picture is short-lived: showSmoke, the next step of the same sequence, puts the lamp6
// frame in its place.
void MagicLampModel::changeImage() {
    MagicSprite* magic = lamp();
    if (!magic) return;
    if (engine::Node* sparkle = magic->getChildByTag(kSparkleTag)) sparkle->setVisible(false);
    magic->setImage("magicLampScene/normalLamp.png");
}

void MagicLampModel::showSmoke() {
    if (MagicSprite* magic = lamp()) {
        magic->setScale(number("normalScale"));
        magic->setImage("magicLampScene/lamp.plist@lamp6.png");
    }
    if (lorimat::LMSprite* smoke = sprite(kSmokeTag)) {
        smoke->setVisible(true);
        smoke->playAnimate("smokeShow", 1, true);
    }
    // The wait runs on the model and not on the smoke, so showPeng follows after one second,
    // however long the smoke animation is.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSmokeToPen),
                                       engine::CallFunc::create(this, &MagicLampModel::showPeng)));
}

// The genie's entrance hangs on this node's sequence, so without the node the round stops here.
void MagicLampModel::showPeng() {
    lorimat::LMSprite* pen = sprite(kPenSmokeTag);
    if (!pen) return;
    pen->setVisible(true);
    pen->runAction(
        engine::Sequence::create(frames("smokePen1"), engine::CallFunc::create(this, &MagicLampModel::showAladdin)));
}

// The second half of the puff and the genie's entrance run at the same time. The puff lies one
// layer above him and hides itself when its frames are done.
void MagicLampModel::showAladdin() {
    LMSound::getInstance()->playEffect("sounds/ml_pandaShow.mp3");
    word1();
    if (lorimat::LMSprite* pen = sprite(kPenSmokeTag))
        pen->runAction(engine::Sequence::create(frames("smokePen2"), engine::Hide::create()));
    if (AlaSprite* ala = genie()) {
        ala->setVisible(true);
        ala->runAction(engine::Sequence::create(frames("aladdinShow"),
                                                engine::CallFunc::create(this, &MagicLampModel::aladdinState)));
    }
}

// pandaUpDown has its turn before showBox, so the genie is hovering and takes touches by the time
// a box appears.
void MagicLampModel::aladdinState() {
    AlaSprite* ala = genie();
    if (!ala) return;
    ala->runAction(engine::Sequence::create(frames("aladdinHand"),
                                            engine::CallFuncN::create(this, &MagicLampModel::pandaUpDown),
                                            engine::CallFunc::create(this, &MagicLampModel::showBox)));
}

// Entered after the greeting, after a loop flight and after the reaction to a box. The MoveTo
// targets are absolute, so the hover finds its track again from wherever he was stopped. It has no
// end of its own; whoever moves him next has to call stopAllActions first.
void MagicLampModel::pandaUpDown(engine::Node* node) {
    auto* ala = static_cast<AlaSprite*>(node);
    ala->setTouchEnabled(true, 0);
    ala->playAnimate("aladdinUpD", 0, false);
    ala->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kHoverTime, point("alaU")), engine::MoveTo::create(kHoverTime, point("alaD")))));
}

// The hover has to stop before the flight, and pandaUpDown starts it anew afterwards. His touch
// stays on meanwhile, so another tap begins the flight again from its first frame.
void MagicLampModel::alsddinClick() {
    AlaSprite* ala = genie();
    if (!ala) return;
    ala->stopAllActions();
    ala->runAction(
        engine::Sequence::create(frames("alaFly"), engine::CallFuncN::create(this, &MagicLampModel::pandaUpDown)));
}

// Picks one of the two boxes and puts it at box1Pos, whatever place it had before. Its touch is
// switched on again because openBox turned it off if this box was opened in an earlier round.
void MagicLampModel::showBox() {
    engine::log("show the next tiem");
    LMSound::getInstance()->playEffect("sounds/ml_box.mp3");
    BoxSprite* gift = box(randomBox());
    if (!gift) return;
    gift->setPosition(boxPoint(1));
    gift->setTouchEnabled(true, 0);
    gift->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kBoxTime), engine::ScaleTo::create(kBoxTime, 1.0f)),
        engine::CallFuncN::create(this, &MagicLampModel::boxEffectUp)));
}

// Box 1 gets a wait of 0 seconds and box 2 a wait of 1. After a single rise and fall boxUandD
// takes over with the endless one.
void MagicLampModel::boxEffectUp(engine::Node* gift) {
    const float wait = static_cast<float>(gift->getTag() - kBoxTag - 1);
    gift->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::MoveBy::create(kHoverTime, point("boxU")),
        engine::MoveBy::create(kHoverTime, point("boxD")), engine::CallFuncN::create(this, &MagicLampModel::boxUandD)));
}

// Both moves are relative, so boxU and boxD have to cancel out, such as 10 up and 10 down;
// otherwise the box would drift a little further with each round.
void MagicLampModel::boxUandD(engine::Node* gift) {
    gift->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kHoverTime, point("boxU")), engine::MoveBy::create(kHoverTime, point("boxD")))));
}

// The click sound answers any tap that arrives, but the box opens only if the genie's getTouched()
// holds.
void MagicLampModel::openBox(BoxSprite* gift) {
    LMSound::getInstance()->playEffect("sounds/ml_clickBox.mp3");
    AlaSprite* ala = genie();
    if (!ala || !ala->getTouched()) return;
    gift->playAnimate(LMStringUtil::createWithFormat("box%d", gift->getTag() - kBoxTag), 1, true);
    // One opening per round: a second tap would start another restartT timer and with it a second
    // backInitState.
    gift->setTouchEnabled(false, gift->getTouchPriority());
    boxShowEffect(gift);
}

void MagicLampModel::boxShowEffect(BoxSprite* gift) {
    aladdinHappyOrSad(gift);
    showParticle(gift);
}

// The genie's touch goes off because alsddinClick would stop all his actions and cut the reaction
// short; pandaUpDown turns it on again.
void MagicLampModel::aladdinHappyOrSad(BoxSprite* gift) {
    if (AlaSprite* ala = genie()) {
        ala->stopAllActions();
        ala->setTouchEnabled(false, ala->getTouchPriority());
        ala->runAction(engine::Sequence::create(frames(gift->getFlag() ? "alaHappy1" : "alaHappy2"),
                                                engine::CallFuncN::create(this, &MagicLampModel::pandaUpDown)));
    }
    // The timer counts from the tap on the box and runs on the model, so the round goes on even if
    // the genie node is missing.
    runAction(engine::Sequence::create(engine::DelayTime::create(number("restartT")),
                                       engine::CallFunc::create(this, &MagicLampModel::backInitState)));
}

void MagicLampModel::showParticle(BoxSprite* gift) {
    // particleManage runs only after the timer, so the opened box is remembered by its tag until
    // then.
    LMSharePre::setInt(kBoxType, gift->getTag());
    const int count = LMValue::getInt("magicLamp.liziCount");
    // The count itself is left out: a liziCount of 4 loads magicBox1 to magicBox3. A file that
    // cannot be loaded is skipped, and its tag stays unused.
    for (int i = 1; i < count; ++i) {
        engine::ParticleSystem* sparkle =
            engine::ParticleSystem::create(LMStringUtil::createWithFormat("magicLampScene/magicBox%d.plist", i));
        if (!sparkle) continue;
        sparkle->setPosition(point("boxLizi"));
        gift->addChild(sparkle, 0, kBoxSparkleTag + i);
    }
}

// Gives the full node tag, not 1 or 2, so particleManage subtracts kBoxTag before it calls box().
int MagicLampModel::curBoxType() const {
    return LMSharePre::getInt(kBoxType);
}

void MagicLampModel::backInitState() {
    word2();
    engine::log("show.......");
    engine::log("aladin back to lamp");
    // A tap during the return would reach alsddinClick, whose stopAllActions would break off the
    // flight into the lamp and the reset behind it.
    if (AlaSprite* ala = genie()) ala->setTouchEnabled(false, ala->getTouchPriority());
    boxDisappear();
    aladdinBackLamp();
}

void MagicLampModel::boxDisappear() {
    particleManage();
    engine::log("show it");
    // Both boxes are handled alike, including the one that was not shown and is at scale 0
    // already.
    for (int i = 1; i <= 2; ++i) {
        BoxSprite* gift = box(i);
        if (!gift) continue;
        gift->setImage(LMStringUtil::createWithFormat("magicLampScene/box%d_1.png", i));
        // Ends the endless hover as well as the opening animation, which would otherwise work
        // against the shrinking and the first picture.
        gift->stopAllActions();
        gift->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kBoxTime, 0),
                                                           engine::MoveBy::create(kBoxTime, point("boxMove"))),
                                     engine::CallFunc::create(this, &MagicLampModel::resetBoxPos)));
    }
}

void MagicLampModel::particleManage() {
    BoxSprite* gift = box(curBoxType() - kBoxTag);
    if (!gift || !gift->getFlag()) return;
    const int count = LMValue::getInt("magicLamp.liziCount");
    // Covers the same tags as showParticle: a liziCount of 4 gives kBoxSparkleTag + 1 to + 3. Both
    // loops have to keep the same bounds, or sparkles would be left on the box.
    for (int tag = kBoxSparkleTag + 1; tag <= kBoxSparkleTag + count - 1; ++tag)
        gift->removeChildByTag(tag);
}

// Runs once for each box that has shrunk. showBox places its own pick again, so the random choice
// made here need not agree with that one.
void MagicLampModel::resetBoxPos() {
    if (BoxSprite* gift = box(randomBox())) gift->setPosition(boxPoint(1));
}

// The lamp's return hangs on the smoke: when back_smoke is done, removeSpirte hides the smoke and
// calls lampBakInitPos. If the genie's reaction is still playing, stopAllActions also drops the
// pandaUpDown queued behind it, which would turn his touch on again.
void MagicLampModel::aladdinBackLamp() {
    if (lorimat::LMSprite* smoke = sprite(kSmokeTag)) {
        smoke->setVisible(true);
        smoke->runAction(engine::Sequence::create(frames("back_smoke"),
                                                  engine::CallFuncN::create(this, &MagicLampModel::removeSpirte)));
    }
    if (lorimat::LMSprite* pen = sprite(kPenSmokeTag)) {
        pen->setVisible(true);
        pen->runAction(engine::Sequence::create(frames("smokePen"), engine::Hide::create()));
    }
    LMSound::getInstance()->playEffect("sounds/ml_pandaBack.mp3");
    AlaSprite* ala = genie();
    if (!ala) return;
    // The hover would pull him back up while he flies into the lamp.
    ala->stopAllActions();
    ala->runAction(engine::Sequence::create(engine::DelayTime::create(kBackDelay), frames("aladdinBack")));
    // Runs beside the delayed animation above. He is hidden before resetAladdinPos, so the jump
    // back to the starting place and full size is not seen.
    ala->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kBackTime, kBackScale),
                              engine::MoveBy::create(kBackTime, point("aladdinMove")),
                              engine::RotateBy::create(kBackTime, number("aladdinR"))),
        engine::Hide::create(), engine::CallFuncN::create(this, &MagicLampModel::resetAladdinPos)));
}

void MagicLampModel::resetAladdinPos(engine::Node* ala) {
    // Frames of "aladdinBack" may still be running, as that animation started later and has its
    // own length.
    ala->stopAllActions();
    // The flight has turned him by aladdinR, so aladdinBR has to undo it, for example -90 after
    // 90; a remainder would add to his tilt in each round.
    ala->setRotation(ala->getRotation() + number("aladdinBR"));
    ala->setPosition(point("aladdinPos"));
    ala->setScale(1);
}

void MagicLampModel::removeSpirte(engine::Node* smoke) {
    manageSprite(smoke);
    lampBakInitPos();
}

void MagicLampModel::manageSprite(engine::Node* node) {
    node->setVisible(false);
}

// Brings the lamp back to its first place and picture, clears the mark set by lampExciting and
// eases the scale from lampScale to normalScale. Only after that does lamepTouchState let it take
// a tap for the next round.
void MagicLampModel::lampBakInitPos() {
    getView()->removeChildByTag(kWord2Tag);
    MagicSprite* magic = lamp();
    if (!magic) return;
    magic->stopAllActions();
    magic->setImage("magicLampScene/normalLamp.png");
    magic->setScale(number("lampScale"));
    magic->setPosition(point("lampPos"));
    magic->setOut(false);
    if (engine::Node* sparkle = magic->getChildByTag(kSparkleTag)) sparkle->setVisible(true);
    // No tap until the lamp has settled: a tap now would start a second scaling on top of this one.
    magic->setTouchEnabled(false, magic->getTouchPriority());
    magic->runAction(engine::Sequence::create(engine::ScaleTo::create(number("aladdinBT"), number("normalScale")),
                                              engine::CallFunc::create(this, &MagicLampModel::lamepTouchState)));
}

void MagicLampModel::lamepTouchState() {
    if (MagicSprite* magic = lamp()) magic->setTouchEnabled(true, 0);
}

// The button is created only if it is not there yet, while the sound is played on each call. word2
// removes this button, and lampBakInitPos removes the one made by word2, so the two do not stand
// side by side.
void MagicLampModel::word1() {
    lorimat::LMView* view = getView();
    if (!view->getChildByTag(kWord1Tag)) {
        auto* word = new lorimat::LMButton("ml1.png", point("word1"), 0);
        word->setSelector(&MagicLampModel::sound1, this);
        view->addChild(word, 0, kWord1Tag);
    }
    sound1();
}

void MagicLampModel::word2() {
    lorimat::LMView* view = getView();
    view->removeChildByTag(kWord1Tag);
    sound2();
    if (view->getChildByTag(kWord2Tag)) return;
    auto* word = new lorimat::LMButton("ml2.png", point("word2"), 0);
    word->setSelector(&MagicLampModel::sound2, this);
    view->addChild(word, 0, kWord2Tag);
}

// Serves as the button's selector and as a direct call from word1, so the sender is not needed.
void MagicLampModel::sound1(engine::Ref*) {
    buttonSound();
    LMSound::getInstance()->playEffect("ml1.mp3");
}

void MagicLampModel::sound2(engine::Ref*) {
    buttonSound();
    LMSound::getInstance()->playEffect("ml2.mp3");
}

// Gives null for a missing view, an unknown tag or a node of another class. lamp, genie and box
// build on it and pass the null on, since a dynamic_cast of null is null.
lorimat::LMSprite* MagicLampModel::sprite(int tag) const {
    lorimat::LMView* view = getView();
    return view ? dynamic_cast<lorimat::LMSprite*>(view->getChildByTag(tag)) : nullptr;
}

MagicSprite* MagicLampModel::lamp() const {
    return dynamic_cast<MagicSprite*>(sprite(kLampTag));
}

AlaSprite* MagicLampModel::genie() const {
    return dynamic_cast<AlaSprite*>(sprite(kGenieTag));
}

BoxSprite* MagicLampModel::box(int number) const {
    return dynamic_cast<BoxSprite*>(sprite(kBoxTag + number));
}

// The model's own actions include the restartT timer, which would otherwise call backInitState on
// a scene that is being left.
void MagicLampModel::stopSceneEffect() {
    switchTouchOff();
    if (lorimat::LMView* view = getView()) view->stopAllActions();
    removeAllActions();
}
