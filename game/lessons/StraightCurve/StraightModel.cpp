/*
 * Lets a finger draw a trail in one of two zones and answers a long enough stroke with an animated
 * reward. touchBegan opens a trail per finger, touchMoved adds points, endStroke counts them and
 * calls allotShow, and after a short delay showScene runs the reward until resetSprite clears it.
 * The current kind (1 straight, 2 curve, 3 none) and a flag per kind live in LMSharePre; a flag is
 * off while its reward is pending or running, which blocks new strokes of that kind. Each trail in
 * the strokes map is retained and must be released when its entry goes.
 */
#include "game/lessons/StraightCurve/StraightModel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Animate.h"
#include "framework/Util/LMRandomUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/widget/LMButton.h"
#include "game/common/BladeTrail.h"

#include <cmath>

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

const char* const kDrawSound = "sounds/sc_draw.mp3";
const char* const kKind = "lineOrNot";
const char* const kDrawLine = "drawLine";
const char* const kDrawNoLine = "drawNoLine";
const char* const kHandFrame = "horizontalVerticalScene/hand.plist@hand1.png";

constexpr int kBarZ = 1;
constexpr int kNavigationZ = 3;
constexpr int kRewardZ = 3;
constexpr int kZoneZ = 5;
constexpr int kLineZ = 6;
constexpr int kTrailZ = 7;
constexpr int kHandZ = 999999;
constexpr float kTrailDrain = 100000;
constexpr float kRewardDelay = 0.5f;
constexpr float kMinMove = 2.0f;
constexpr float kLastSwingDelay = 2.2f;

// point("word1") reads "sc.word1". Names that already carry the prefix go to LMValue directly, or
// they would get it twice.
std::string key(const std::string& name) {
    return "sc." + name;
}
engine::Point point(const std::string& name) {
    return LMValue::getPoint(key(name));
}
float number(const std::string& name) {
    return LMValue::getFloat(key(name));
}

// The entry's animation, or a pause of no length when the animation file lacks it.
engine::FiniteTimeAction* animation(const std::string& name) {
    lorimat::LMAnimate* animations = lorimat::LMAnimate::getInstance();
    engine::Animate* animate = animations->getAnimate(name);
    animations->dynamicUnLoad(name);
    // The callers put the result straight into a spawn. With the empty pause in place of null the
    // movement still runs and resetSprite still follows.
    if (animate) return animate;
    return engine::DelayTime::create(0);
}

} // namespace

StraightModel::StraightModel() : LessonShell(4) {}

StraightModel::~StraightModel() {
    dropStrokes();
}

StraightModel* StraightModel::create() {
    // Views autorelease themselves; LMLayer has touch on and handles touches one by one.
    auto* model = new StraightModel();
    model->dottedLine();
    return model;
}

// The zones stay hidden: only their bounding boxes count, as the areas where a stroke may start
// and grow. The touch handlers use them unchecked, so they must exist before the first touch.
void StraightModel::dottedLine() {
    addButton();
    straightLine_ = new lorimat::LMSprite("straightCurveScene/xian1.png", point("xian1"));
    addChild(straightLine_, kLineZ);
    curvedLine_ = new lorimat::LMSprite("straightCurveScene/xian2.png", point("xian2"));
    addChild(curvedLine_, kLineZ);
    straightZone_ = new lorimat::LMSprite("straightCurveScene/kong1.png", point("kong1"));
    straightZone_->setVisible(false);
    addChild(straightZone_, kZoneZ);
    curveZone_ = new lorimat::LMSprite("straightCurveScene/kong2.png", point("kong2"));
    curveZone_->setVisible(false);
    addChild(curveZone_, kZoneZ);
}

void StraightModel::addButton() {
    // The controller adds the background (z 0) after this: the bar lies above it.
    addButtonBar(kBarZ, kNavigationZ);
    auto addWord = [this](const char* image, const char* key, void (StraightModel::*sound)(engine::Ref*)) {
        auto* word = new lorimat::LMButton(image, point(key), 0);
        word->setSelector(sound, this);
        addChild(word, kBarZ);
    };
    addWord("sc1.png", "word1", &StraightModel::sound1);
    addWord("sc2.png", "word2", &StraightModel::sound2);
    playIntroVoice();
    pointCount_ = 0;
    scGuidue();
}

// Converts layer coordinates to the trail's own: with a scale of 2 the point (300, 200) becomes
// (150, 100).
engine::Point StraightModel::trailPoint(const engine::Point& local) const {
    const float scale = returnLineFloat();
    return {local.x / scale, local.y / scale};
}

float StraightModel::returnLineFloat() const {
    const bool hd = engine::Director::getInstance()->getContentScaleFactor() > 1;
    const float scale = number(hd ? "pointScale_hd" : "pointScale");
    // A missing or broken value must not divide the points by zero.
    return scale > 0 ? scale : 1.0f;
}

// Decides who owns the finger: a button, a stroke or nobody. The flags keep a stroke out of a zone
// whose reward is still pending or running; where both zones would accept the point, the straight
// one wins.
bool StraightModel::touchBegan(engine::Touch* touch) {
    const int id = touch->getID();
    // The buttons of the layer first.
    if (LMLayer::touchBegan(touch)) {
        buttonTouches_.insert(id);
        return true;
    }
    // A touch that misses the buttons ends the guide, even outside both zones.
    finishGuide();
    const engine::Point local = convertToNodeSpace(touch->getLocation());
    if (straightZone_->boundingBox().containsPoint(local) && LMSharePre::getBool(kDrawLine))
        LMSharePre::setInt(kKind, 1);
    else if (curveZone_->boundingBox().containsPoint(local) && LMSharePre::getBool(kDrawNoLine))
        LMSharePre::setInt(kKind, 2);
    else
        return false;

    // Touch ids come back with later fingers; an old button entry would make touchMoved ignore
    // this stroke.
    buttonTouches_.erase(id);
    BladeTrail* trail = BladeTrail::create("straightCurveScene/blackRay.png", number("blackSize"), kPointLimit);
    // This reference belongs to the map, so the trail outlives its removal from the layer. An
    // earlier stroke under the same id is released below, as overwriting its entry would lose that
    // reference.
    trail->retain();
    auto previous = strokes_.find(id);
    if (previous != strokes_.end()) {
        previous->second->removeFromParent(true);
        previous->second->release();
    }
    strokes_[id] = trail;
    addChild(trail, kTrailZ);
    trail->setDrainInterval(kTrailDrain);
    trail->push(trailPoint(local));
    engine::AudioEngine::getInstance()->playEffect(kDrawSound, true);
    return true;
}

void StraightModel::touchMoved(engine::Touch* touch) {
    const int id = touch->getID();
    LMLayer::touchMoved(touch);
    if (buttonTouches_.count(id)) return;
    BladeTrail* trail = trailOf(id);
    if (!trail) return;
    const engine::Point local = convertToNodeSpace(touch->getLocation());
    // Leaving the zone only pauses the stroke, which goes on when the finger returns. Kind 3
    // accepts either zone and becomes 1 or 2 there.
    const int kind = LMSharePre::getInt(kKind);
    // A stroke adds points only inside the zone of its own kind.
    if (straightZone_->boundingBox().containsPoint(local) && kind != 2)
        LMSharePre::setInt(kKind, 1);
    else if (curveZone_->boundingBox().containsPoint(local) && kind != 1)
        LMSharePre::setInt(kKind, 2);
    else
        return;
    // Small jitter adds no point and so does not fill up the count that endStroke judges: a step
    // of (1, 1) is 1.4 long and dropped, (2, 1) is 2.2 long and kept.
    const engine::Point from = touch->getPreviousLocationInView(), to = touch->getLocationInView();
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (std::sqrt(dx * dx + dy * dy) > kMinMove) trail->push(trailPoint(local));
}

void StraightModel::touchEnded(engine::Touch* touch) {
    LMLayer::touchEnded(touch);
    endStroke(touch);
}

void StraightModel::touchCancelled(engine::Touch* touch) {
    LMLayer::touchCancelled(touch);
    endStroke(touch);
}

void StraightModel::endStroke(engine::Touch* touch) {
    const int id = touch->getID();
    if (buttonTouches_.erase(id)) return;
    auto it = strokes_.find(id);
    if (it == strokes_.end()) return;
    // The entry goes with the stroke; the trail stays retained while it is judged.
    currentTrail_ = it->second;
    strokes_.erase(it);
    engine::AudioEngine::getInstance()->unloadEffect(kDrawSound);
    // The stroke is measured by the number of points in its trail; from kJudgedPoints on it
    // counts, whatever its shape.
    pointCount_ = static_cast<int>(currentTrail_->getPath().size());
    if (pointCount_ >= kJudgedPoints) {
        pointCount_ = 0;
        allotShow(LMSharePre::getInt(kKind));
    } else {
        pointCount_ = 0;
    }
    // A short stroke, or one of no kind, leaves no trail behind.
    currentTrail_->removeFromParent(true);
    // Balances the retain in touchBegan. allotShow may have detached the trail already, and this
    // reference kept it alive until here.
    currentTrail_->release();
    currentTrail_ = nullptr;
}

void StraightModel::dropStrokes() {
    if (strokes_.empty()) return;
    engine::AudioEngine::getInstance()->unloadEffect(kDrawSound);
    for (auto& stroke : strokes_) {
        stroke.second->removeFromParent(true);
        stroke.second->release();
    }
    strokes_.clear();
}

void StraightModel::onExit() {
    // Leaving mid-stroke: the drawing sound stops and the strokes are dropped unjudged.
    dropStrokes();
    buttonTouches_.clear();
    LMLayer::onExit();
}

BladeTrail* StraightModel::trailOf(int touchId) const {
    auto it = strokes_.find(touchId);
    return it == strokes_.end() ? nullptr : it->second;
}

// Turns the flag of the kind off at once and starts the reward 0.5 s later. Variant and kind
// travel through LMSharePre because a scheduled selector gets only the elapsed time; each kind has
// its own keys and timer, so both rewards can be pending together. Any other kind does nothing.
void StraightModel::allotShow(int kind) {
    const int variant = lorimat::LMRandomUtil::createInt(1, 4);
    // A kind whose reward is pending or running gets no second one (another finger's stroke of that kind).
    if (kind == 1 && LMSharePre::getBool(kDrawLine)) {
        if (currentTrail_) currentTrail_->removeFromParent(true);
        sound1();
        LMSharePre::setBool(kDrawLine, false);
        LMSharePre::setInt("myScType1", 1);
        LMSharePre::setInt("myScRandom1", variant);
        scheduleOnce(engine::selector(this, &StraightModel::delayScene1), kRewardDelay);
    } else if (kind == 2 && LMSharePre::getBool(kDrawNoLine)) {
        if (currentTrail_) currentTrail_->removeFromParent(true);
        sound2();
        LMSharePre::setBool(kDrawNoLine, false);
        LMSharePre::setInt("myScType2", 2);
        LMSharePre::setInt("myScRandom2", variant);
        scheduleOnce(engine::selector(this, &StraightModel::delayScene2), kRewardDelay);
    }
}

void StraightModel::delayScene1(float) {
    showScene(LMSharePre::getInt("myScRandom1"), LMSharePre::getInt("myScType1"));
}

void StraightModel::delayScene2(float) {
    showScene(LMSharePre::getInt("myScRandom2"), LMSharePre::getInt("myScType2"));
}

// Variant and kind build the names: 3 and 1 give miracle3_1.png at sc.mPos3_1, and
// tureThing3_1.png from tureThing1.plist at sc.tPos3_1.
void StraightModel::showScene(int variant, int kind) {
    auto* magic = new lorimat::LMSprite(
        LMStringUtil::createWithFormat("straightCurveScene/miracle.plist@miracle%d_%d.png", variant, kind),
        LMValue::getPoint(LMStringUtil::createWithFormat("sc.mPos%d_%d", variant, kind)));
    // The tag is 11 or 12 here and 1 or 2 for the thing below; the tag constants that the later
    // steps look up must match these.
    addChild(magic, kRewardZ, 10 + kind);
    auto* thing = new lorimat::LMSprite(
        LMStringUtil::createWithFormat("straightCurveScene/tureThing%d.plist@tureThing%d_%d.png", kind, variant, kind),
        LMValue::getPoint(LMStringUtil::createWithFormat("sc.tPos%d_%d", variant, kind)));
    addChild(thing, kRewardZ, kind);
    LMSound::getInstance()->playEffect("sounds/sc_show.mp3");
    if (kind == 1)
        realisticSociety1(variant);
    else if (kind == 2)
        realisticSociety2(variant);
}

// The line picture makes way for the thing until resetSprite shows it again. The thing's tag
// equals the kind and completes the names: variant 2 plays sc_sound2_1.mp3.
void StraightModel::realisticSociety1(int variant) {
    engine::Node* thing = getChildByTag(kStraightThingTag);
    if (!thing) return;
    const int t = thing->getTag();
    straightLine_->setVisible(false);
    thing->setZOrder(LMValue::getInt(LMStringUtil::createWithFormat("sc.order1_%d", variant)));
    LMSound::getInstance()->playEffect(LMStringUtil::createWithFormat("sounds/sc_sound%d_%d.mp3", variant, t));
    thing->runAction(engine::Sequence::create(
        engine::Spawn::create(animation(LMStringUtil::createWithFormat("sc_ture%d_%d", variant, t)),
                              engine::MoveBy::create(number(LMStringUtil::createWithFormat("moveT%d_%d", variant, t)),
                                                     point(LMStringUtil::createWithFormat("move%d_%d", variant, t)))),
        engine::CallFuncN::create(this, &StraightModel::resetSprite)));
}

void StraightModel::realisticSociety2(int variant) {
    engine::Node* thing = getChildByTag(kCurveThingTag);
    if (!thing) return;
    const int t = thing->getTag();
    curvedLine_->setVisible(false);
    // Moves the pivot to the bottom centre, so the thing turns about its foot. Its position now
    // marks that point, which the path values have to allow for.
    thing->setAnchorPoint(engine::Point(0.5f, 0));
    thing->setRotation(LMValue::getFloat(LMStringUtil::createWithFormat("sc.rotation%d", variant)));
    thing->setZOrder(LMValue::getInt(LMStringUtil::createWithFormat("sc.order2_%d", variant)));
    curveSound(variant, t);
    const float duration = number(LMStringUtil::createWithFormat("moveDur%d_%d", variant, t));
    engine::BezierConfig path;
    // With the first control point on the start, only the second one bends the path. BezierTo
    // takes absolute points, while RotateBy adds to the rotation set above.
    path.controlPoint_1 = thing->getPosition();
    path.controlPoint_2 = point(LMStringUtil::createWithFormat("moveM%d_%d", variant, t));
    path.endPosition = point(LMStringUtil::createWithFormat("moveE%d_%d", variant, t));
    thing->runAction(engine::Sequence::create(
        engine::Spawn::create(animation(LMStringUtil::createWithFormat("sc_ture%d_%d", variant, t)),
                              engine::RotateBy::create(duration, LMValue::getFloat(LMStringUtil::createWithFormat(
                                                                     "sc.rotationE%d", variant))),
                              engine::BezierTo::create(duration, path)),
        engine::CallFuncN::create(this, &StraightModel::resetSprite)));
}

// Plays the sound now and then again at each interval; the variant is stored because the timer
// method gets only the elapsed time.
void StraightModel::curveSound(int variant, int kind) {
    LMSound::getInstance()->playEffect(LMStringUtil::createWithFormat("sounds/sc_sound%d_%d.mp3", variant, kind));
    LMSharePre::setInt("scType", variant);
    schedule(engine::selector(this, &StraightModel::cureRun),
             number(LMStringUtil::createWithFormat("diao%d_%d", variant, kind)));
}

void StraightModel::cureRun(float) {
    const int variant = LMSharePre::getInt("scType");
    LMSound::getInstance()->playEffect(LMStringUtil::createWithFormat("sounds/sc_sound%d_2.mp3", variant));
    // Variant 3 repeats just once: two plays of sc_sound3_2.mp3, then sc_sound3_1.mp3 as the
    // close. Other variants go on until resetSprite or beforeSwitch takes the timer off.
    if (variant == 3) {
        unschedule(engine::selector(this, &StraightModel::cureRun));
        LMSound::getInstance()->playEffect("sounds/sc_sound3_1.mp3", kLastSwingDelay);
    }
}

// Opens the kind for drawing again. The object may be gone once its tag has been removed, so it
// must not be used after that.
void StraightModel::resetSprite(engine::Node* object) {
    if (object->getTag() == kStraightThingTag) {
        straightLine_->setVisible(true);
        LMSharePre::setBool(kDrawLine, true);
        removeChildByTag(kStraightThingTag);
        removeChildByTag(kStraightMagicTag);
    } else {
        unschedule(engine::selector(this, &StraightModel::cureRun));
        curvedLine_->setVisible(true);
        LMSharePre::setBool(kDrawNoLine, true);
        removeChildByTag(kCurveThingTag);
        removeChildByTag(kCurveMagicTag);
    }
}

// Loops by calling itself at the end of the sequence. Each round sets the start position again,
// since MoveBy is relative and the hand would otherwise drift further with every round.
void StraightModel::scGuidue() {
    engine::Node* hand = getChildByTag(kGuideHandTag);
    if (!hand) {
        hand = new lorimat::LMSprite(kHandFrame);
        addChild(hand, kHandZ, kGuideHandTag);
    }
    hand->setPosition(point("guidePos"));
    hand->runAction(engine::Sequence::create(engine::MoveBy::create(number("guideMomveT"), point("guideMove")),
                                             engine::DelayTime::create(number("guideDelay")),
                                             engine::CallFunc::create(this, &StraightModel::scGuidue)));
}

void StraightModel::finishGuide() {
    if (engine::Node* hand = getChildByTag(kGuideHandTag)) {
        // Stopping the actions also drops the pending call to scGuidue, which ends the loop; the
        // hidden hand stays a child.
        hand->stopAllActions();
        hand->setVisible(false);
    }
}

void StraightModel::sound1(engine::Ref*) {
    LMSound::getInstance()->playEffect("sounds/btn_click.mp3");
    LMSound::getInstance()->playEffect("sc1.mp3");
}

void StraightModel::sound2(engine::Ref*) {
    LMSound::getInstance()->playEffect("sounds/btn_click.mp3");
    LMSound::getInstance()->playEffect("sc2.mp3");
}

// With both flags off touchBegan starts no stroke and allotShow no reward; the controller's
// startup turns them on again.
void StraightModel::stopSceneEffect() {
    LMSharePre::setBool(kDrawLine, false);
    LMSharePre::setBool(kDrawNoLine, false);
}

void StraightModel::beforeSwitch() {
    // The curve sound repeats by a timer, so it is taken off before the switch.
    unschedule(engine::selector(this, &StraightModel::cureRun));
}
