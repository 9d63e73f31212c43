/*
 * Plays a scene of a monkey, four ropes and a banana as chains of timed actions. addBlg puts the
 * sprites into the view under fixed tags, and later steps find them by tag. A story starts in
 * monkeyToShortRope or monkeyToLongRope, runs as actions on the monkey whose callbacks start the
 * next step, and ends in canTouch, which gives touch and idle timer back. Stopping the monkey's
 * actions mid-story therefore breaks the chain. The idle timer keeps its count in a user default
 * and animates a monkey that has no running action.
 */
#include "game/lessons/ShortLong/ShortLongModel.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/nodes/Animate.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/common/AnimActionHelper.h"
#include "game/lessons/ShortLong/Rope.h"
#include "game/lessons/ShortLong/ShortLongSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMValue;

namespace {

// A user default, so the count outlives the model; init sets it back to 1.
const char* const kCount = "slCount";
const char* const kMonkeyImage = "shortLongScene/monkeyAction/monkey_5.png";
const char* const kMonkeyRest = "shortLongScene/monkeyAction/monkey/monkey.plist@monkey_1.png";
const char* const kTailFrame = "shortLongScene/monkeyAction/tailUpWater/tailUpWater.plist@tailUpWater_1.png";
const char* const kClick = "sounds/btn_click.mp3";
const char* const kMonkeyClick = "sounds/long_short/dianjihouzi.mp3";
const char* const kSwim = "sounds/long_short/swim.mp3";

constexpr float kTick = 1.0f;
constexpr int kIdleAfterTicks = 4;
// Depth order from back to front: ropes 0, flowers 10, scenery 31, banana 32, tail 100, monkey
// 1000, hands 1111. After a short rope story the monkey goes to 10000, after a long one the banana
// does.
constexpr int kMonkeyZ = 1000;
constexpr int kMonkeyBackZ = 10000;
constexpr int kFlowerZ = 10;
constexpr int kSceneZ = 31;
constexpr int kBananaZ = 32;
constexpr int kTailZ = 100;
constexpr int kHandZ = 1111;
constexpr int kNavigationZ = 99;
constexpr int kCoilPriority = 200;
constexpr int kHangingPriority = 20;

// Positions are looked up by key: point("weiba") reads "shortLong_pos.weiba".
engine::Point point(const char* name) {
    return LMValue::getPoint(std::string("shortLong_pos.") + name);
}
float number(const char* name) {
    return LMValue::getFloat(std::string("shortLong_pos.") + name);
}

// Sheets are named relative to the monkeyAction folder. Count and delay set the running time, so 6
// frames of 0.3 s last 1.8 s; the story timings below rely on these lengths.
engine::Animate* monkeyAnimate(const char* sheet, const char* pattern, int count, float delay) {
    return engine::Animate::create(
        AnimActionHelper::createAnim(std::string("shortLongScene/monkeyAction/") + sheet, pattern, count, delay));
}
engine::Animate* idleAnimate() {
    return monkeyAnimate("monkey/monkey.plist", "monkey_%d.png", 6, 0.34f);
}

} // namespace

ShortLongModel::ShortLongModel(lorimat::LMView* view) : LessonModel(view, 8) {}

bool ShortLongModel::init() {
    addBlg();
    LMSharePre::setInt(kCount, 1);
    return true;
}

void ShortLongModel::addBlg() {
    lorimat::LMView* view = getView();
    addLessonBackground();

    auto* monkeySprite = new ShortLongSprite(kMonkeyImage, point("monkey_5"), kMonkeyTag, this);
    monkeySprite->setTouchEnabled(true, 0);
    view->addChild(monkeySprite, kMonkeyZ, kMonkeyTag);

    const struct {
        const char* image;
        const char* key;
        int tag;
        int z;
    } scenery[] = {
        {"shortLongScene/flower/left.png", "left", kLeftTag, kFlowerZ},
        {"shortLongScene/flower/between.png", "between", kBetweenTag, kFlowerZ},
        {"shortLongScene/flower/right.png", "right", kRightTag, kFlowerZ},
        {"shortLongScene/flower/flower.png", "flower", kFlowerTag, kSceneZ},
        {"shortLongScene/flower/flower1.png", "flower1", kFlower1Tag, kSceneZ},
        {"shortLongScene/rope/short_xuni.png", "short_rope_xuni", kShortHintTag, kSceneZ},
        {"shortLongScene/rope/long_xuni.png", "long_rope_xuni", kLongHintTag, kSceneZ},
        {"shortLongScene/hand.png", "hand1", kHand1Tag, kHandZ},
        {"shortLongScene/hand.png", "hand2", kHand2Tag, kHandZ},
        {"shortLongScene/banana/banana_2.png", "banana", kBananaTag, kBananaZ},
        {"short.png", "short_picture", kShortPictureTag, kSceneZ},
        {"long.png", "long_picture", kLongPictureTag, kSceneZ},
    };
    for (const auto& item : scenery) {
        auto* sprite = new lorimat::LMSprite(item.image, point(item.key), item.tag);
        view->addChild(sprite, item.z, item.tag);
    }
    view->getChildByTag(kFlowerTag)->setVisible(false);
    view->getChildByTag(kHand1Tag)->setScale(0.7f);
    view->getChildByTag(kHand2Tag)->setScale(0.7f);

    const struct {
        const char* image;
        const char* key;
        int tag;
        int priority;
        float scaleY;
    } ropes[] = {
        {"shortLongScene/rope/ropeLong.png", "long_rope", kLongRopeTag, kCoilPriority, 1},
        {"shortLongScene/rope/ropeShort.png", "short_rope", kShortRopeTag, kCoilPriority, 1},
        {"shortLongScene/rope/long_rope.png", "long_rope_xia", kHangingLongTag, kHangingPriority, 0.0025f},
        {"shortLongScene/rope/short_rope.png", "short_rope_xia", kHangingShortTag, kHangingPriority, 0.00025f},
    };
    // All four ropes lie at z 0 and take touches. The hanging ones start almost flat: at a scaleY
    // of 0.0025 a rope 400 units high shows 1 unit.
    for (const auto& item : ropes) {
        auto* rope = new Rope(item.image, point(item.key), item.tag, this);
        rope->setTouchEnabled(true, item.priority);
        // The hanging ropes unroll downwards from the branch.
        if (item.scaleY < 1) rope->setAnchorPoint(engine::Point(0.5f, 1));
        rope->setScaleY(item.scaleY);
        view->addChild(rope, 0, item.tag);
    }

    // These four look their sprites up by tag, so they can run only after both loops have added
    // them.
    picture2();
    picture1();
    hand2Moveing();
    handMoveing();
    addButtonBar(0, kNavigationZ);
    playIntroVoice();
    schedule(engine::selector(this, &ShortLongModel::coutTime), kTick);
}

// The word is faded, not removed: it stays in the view under its own tag. showWordButton looks for
// another tag and can later put a button in the same place.
void ShortLongModel::picture1() {
    if (engine::Node* word = getView()->getChildByTag(kShortPictureTag)) {
        word->setVisible(true);
        word->runAction(engine::FadeOut::create(number("faoutT")));
    }
}

void ShortLongModel::picture2() {
    if (engine::Node* word = getView()->getChildByTag(kLongPictureTag)) {
        word->setVisible(true);
        word->runAction(engine::FadeOut::create(number("faoutT")));
    }
}

void ShortLongModel::handMoveing() {
    if (engine::Node* hand = getView()->getChildByTag(kHand1Tag))
        hand->runAction(engine::Sequence::create(engine::MoveBy::create(number("hg1T"), point("hg1M")),
                                                 engine::FadeOut::create(number("faoutT"))));
}

void ShortLongModel::hand2Moveing() {
    if (engine::Node* hand = getView()->getChildByTag(kHand2Tag))
        hand->runAction(engine::Sequence::create(engine::MoveBy::create(number("hg1T"), point("hg1M")),
                                                 engine::FadeOut::create(number("faoutT"))));
}

Rope* ShortLongModel::shortsope() const {
    lorimat::LMView* view = getView();
    return view ? static_cast<Rope*>(view->getChildByTag(kHangingShortTag)) : nullptr;
}

Rope* ShortLongModel::longsope() const {
    lorimat::LMView* view = getView();
    return view ? static_cast<Rope*>(view->getChildByTag(kHangingLongTag)) : nullptr;
}

ShortLongSprite* ShortLongModel::monkey() const {
    lorimat::LMView* view = getView();
    return view ? static_cast<ShortLongSprite*>(view->getChildByTag(kMonkeyTag)) : nullptr;
}

void ShortLongModel::shortxixian() {
    if (engine::Node* hint = getView()->getChildByTag(kShortHintTag)) hint->setVisible(false);
}

void ShortLongModel::longxixian() {
    if (engine::Node* hint = getView()->getChildByTag(kLongHintTag)) hint->setVisible(false);
}

// Serves the story, through shortPicture, and the word button as its selector, hence the unused
// sender. ScaleTo sets absolute values, so repeated taps still end at normalScale.
void ShortLongModel::shortSound(engine::Ref*) {
    if (Rope* rope = shortsope())
        rope->runAction(engine::Sequence::create(engine::ScaleTo::create(number("scaleTime"), number("scaleTure")),
                                                 engine::ScaleTo::create(number("scaleTime"), number("normalScale"))));
    buttonSound1();
    playSoundShort();
}

void ShortLongModel::longSound(engine::Ref*) {
    if (Rope* rope = longsope())
        rope->runAction(engine::Sequence::create(engine::ScaleTo::create(number("scaleTime"), number("scaleTure")),
                                                 engine::ScaleTo::create(number("scaleTime"), number("normalScale"))));
    buttonSound1();
    playSoundLong();
}

// The button takes the position key of the faded opening word, so it appears where that word was.
// The member pointer lets both stories share this code.
void ShortLongModel::showWordButton(const char* image, const char* key, int tag,
                                    void (ShortLongModel::*sound)(engine::Ref*)) {
    lorimat::LMView* view = getView();
    // One word button per kind, however often its story runs.
    if (view->getChildByTag(tag)) return;
    auto* word = new lorimat::LMButton(image, point(key), 0);
    word->setSelector(sound, this);
    word->setScale(1.1f);
    view->addChild(word, kSceneZ, tag);
}

void ShortLongModel::shortPicture() {
    shortSound();
    showWordButton("short.png", "short_picture", kShortWordTag, &ShortLongModel::shortSound);
}

void ShortLongModel::longPicture() {
    longSound();
    showWordButton("long.png", "long_picture", kLongWordTag, &ShortLongModel::longSound);
}

// init stores 1, so the ticks compute 2, 3, 4 and 5, and the fourth one passes the limit of 4. The
// count is not reset here: once past the limit, the animation starts again on the first tick that
// finds the monkey without actions. The same test keeps it out of a running story.
void ShortLongModel::coutTime(float) {
    const int n = LMSharePre::getInt(kCount) + 1;
    ShortLongSprite* m = monkey();
    if (n > kIdleAfterTicks && m && m->numberOfRunningActions() == 0)
        m->runAction(
            engine::Sequence::create(idleAnimate(), engine::CallFunc::create(this, &ShortLongModel::singleMonkey)));
    LMSharePre::setInt(kCount, n);
}

// Closes an idle run. The timer is scheduled again because monkeyDongZuo took it off, and the rest
// frame replaces the last frame of the animation.
void ShortLongModel::singleMonkey() {
    schedule(engine::selector(this, &ShortLongModel::coutTime), kTick);
    if (ShortLongSprite* m = monkey()) {
        m->setTouchEnabled(true, m->getTouchPriority());
        m->setImage(kMonkeyRest);
    }
}

// Stopping the actions also drops the singleMonkey call that would close an idle run. The timer
// then stays off until canTouch or a later singleMonkey schedules it.
void ShortLongModel::stopCount() {
    unschedule(engine::selector(this, &ShortLongModel::coutTime));
    if (ShortLongSprite* m = monkey()) m->stopAllActions();
}

// Count and timer are reset even when the monkey is busy. If it is in an idle run, the closing
// singleMonkey starts the timer again, and from 0 it takes five ticks to the next idle run.
void ShortLongModel::monkeyDongZuo() {
    LMSharePre::setInt(kCount, 0);
    unschedule(engine::selector(this, &ShortLongModel::coutTime));
    ShortLongSprite* m = monkey();
    if (!m || m->numberOfRunningActions() > 0) return;
    dianjihouzi_mp3();
    m->runAction(
        engine::Sequence::create(idleAnimate(), engine::CallFunc::create(this, &ShortLongModel::singleMonkey)));
}

// Off reaches only the two coiled ropes, on reaches all four. Each rope gets its own priority
// passed back, so the coils keep 200 and the hanging ropes 20.
void ShortLongModel::setRopesTouch(bool on) {
    lorimat::LMView* view = getView();
    for (int tag : {kShortRopeTag, kLongRopeTag, kHangingShortTag, kHangingLongTag}) {
        if (!on && (tag == kHangingShortTag || tag == kHangingLongTag)) continue;
        if (auto* rope = static_cast<Rope*>(view->getChildByTag(tag)))
            rope->setTouchEnabled(on, rope->getTouchPriority());
    }
}

// Short rope: down the rope, a reach that misses the banana, into the water, the tail swims, up the trunk.

void ShortLongModel::monkeyToShortRope() {
    // The coils go dead before anything moves, so that a second tap on them cannot start another
    // story over this one; canTouch turns them on again.
    setRopesTouch(false);
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setImage(kMonkeyImage);
    m->setPosition(point("monkeyDown"));
    m->setState(ShortLongSprite::kOnShortRope);
    m->setTouchEnabled(false, m->getTouchPriority());
    // A spawn lasts as long as its longer part: 5 frames of 0.3 s take 1.5 s and the move 1 s, so
    // changeShort follows after 1.5 s.
    m->runAction(engine::Sequence::create(
        engine::Spawn::create(monkeyAnimate("downshortThen/short.plist", "short%d.png", 5, 0.3f),
                              engine::MoveBy::create(1.0f, point("monkeyM"))),
        engine::CallFuncN::create(this, &ShortLongModel::changeShort)));
}

// Straight down: x is read now, after the first move has ended, and only y changes. The end is
// relayed through the sprite's shortDown, which calls panduanMonkeyDown.
void ShortLongModel::changeShort(engine::Node*) {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->runAction(
        engine::Sequence::create(engine::MoveTo::create(1.0f, engine::Point(m->getPositionX(), number("monkeyD1"))),
                                 engine::CallFuncN::create(m, &ShortLongSprite::shortDown)));
}

// Timetable of the short story: sort1 at 0 s, the word at 2 s, sort2 at 5 s. It runs on the monkey
// beside the actions those steps start, so sort1 and weiba must not stop the monkey's actions, or
// the word and the climb back would not come.
void ShortLongModel::panduanMonkeyDown() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->stopAllActions();
    m->runAction(engine::Sequence::create(
        engine::CallFunc::create(this, &ShortLongModel::sort1), engine::DelayTime::create(2.0f),
        engine::CallFunc::create(this, &ShortLongModel::shortPicture), engine::DelayTime::create(3.0f),
        engine::CallFunc::create(this, &ShortLongModel::sort2)));
}

void ShortLongModel::sort1() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setPosition(point("monkeySetP"));
    m->runAction(engine::Sequence::create(
        engine::Spawn::create(monkeyAnimate("notReach/notReach.plist", "notReach_%d.png", 6, 0.3f),
                              engine::MoveBy::create(0.5f, point("monkeyLM"))),
        engine::CallFunc::create(this, &ShortLongModel::weiba)));
    mongkey_drown_mp3();
}

// The monkey is hidden, not removed, because the timetable of panduanMonkeyDown still runs on it.
// A tail left from an earlier run goes first, so there is one at a time.
void ShortLongModel::weiba() {
    lorimat::LMView* view = getView();
    LMSound::getInstance()->unloadEffect(kMonkeyClick);
    if (ShortLongSprite* m = monkey()) m->setVisible(false);
    view->removeChildByTag(kTailTag);
    auto* tail = new lorimat::LMSprite(kTailFrame, point("weiba"), kTailTag);
    view->addChild(tail, kTailZ, kTailTag);
    swim_mp3();
    // The tail leaves the scene once it has swum to the tree.
    tail->runAction(
        engine::Sequence::create(monkeyAnimate("tailUpWater/tailUpWater.plist", "tailUpWater_%d.png", 11, 0.2f),
                                 engine::MoveTo::create(number("weiT"), point("weiM")),
                                 engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(true); })));
}

// Takes the tail away if it is still on its way: its animation ends about 4 s into the timetable
// (1.8 s plus 11 times 0.2 s), its move needs weiT seconds more, and this step comes at 5 s.
void ShortLongModel::sort2() {
    lorimat::LMView* view = getView();
    LMSound::getInstance()->unloadEffect(kSwim);
    setRopesTouch(false);
    view->removeChildByTag(kTailTag);
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setPosition(point("mokeSetBp"));
    m->setTouchEnabled(false, m->getTouchPriority());
    m->setVisible(true);
    pa_mp3();
    m->runAction(engine::Sequence::create(
        engine::Spawn::create(monkeyAnimate("reachTree/reachTree.plist", "reachTree_%d.png", 18, 0.3f),
                              engine::MoveBy::create(number("mokeSetByRunT"), point("mokeSetByRun"))),
        engine::CallFunc::create([this] {
            // This order matters: changeTexture stops the actions and sets monkey_5.png, which
            // canTouch then replaces with the rest frame.
            changeTexture();
            canTouch();
        })));
}

// Brings the monkey back to its start position, now at depth 10000 and so in front of the hands.
void ShortLongModel::changeTexture() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->stopAllActions();
    m->setImage(kMonkeyImage);
    m->setTag(kMonkeyTag);
    m->setZOrder(kMonkeyBackZ);
    m->setPosition(point("monkey_5"));
    m->setTouchEnabled(true, m->getTouchPriority());
}

// Long rope: down to the banana, grab it, hang on the rope and eat it; the peel drops into the water.

void ShortLongModel::monkeyToLongRope() {
    setRopesTouch(false);
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setVisible(true);
    m->setPosition(point("monkeyDown"));
    m->setState(ShortLongSprite::kOnLongRope);
    m->setTouchEnabled(false, m->getTouchPriority());
    m->runAction(engine::Sequence::create(
        engine::Spawn::create(monkeyAnimate("downlongThen/long.plist", "long_%d.png", 5, 0.3f),
                              engine::MoveBy::create(1.0f, engine::Point(number("longMove"), 0))),
        engine::CallFuncN::create(this, &ShortLongModel::changeLong)));
}

void ShortLongModel::changeLong(engine::Node*) {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->runAction(
        engine::Sequence::create(engine::MoveTo::create(1.0f, engine::Point(m->getPositionX(), number("longDown"))),
                                 engine::CallFuncN::create(m, &ShortLongSprite::longDown)));
}

// Timetable of the long story: longSopeSort at 0 s, the word at 1 s, reachrope at 2 s. The grab
// animation (5 times 0.3 s) ends at 1.5 s; if it lasted beyond 2 s, it and the one of reachrope
// would both set the monkey's picture.
void ShortLongModel::panduanMonkeyDownLong() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setTouchEnabled(false, m->getTouchPriority());
    m->stopAllActions();
    m->runAction(engine::Sequence::create(
        engine::CallFunc::create(this, &ShortLongModel::longSopeSort), engine::DelayTime::create(1.0f),
        engine::CallFunc::create(this, &ShortLongModel::longPicture), engine::DelayTime::create(1.0f),
        engine::CallFunc::create(this, &ShortLongModel::reachrope)));
}

void ShortLongModel::longSopeSort() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setPosition(point("mokeSetLong"));
    m->runAction(monkeyAnimate("getbanan/getbanan.plist", "getbanan_%d.png", 5, 0.3f));
    flowetMiss();
    flowetMiss1();
    na_mp3();
}

// The banana vanishes during the grab, 0.9 s into its 1.5 s. It is hidden rather than removed
// because changeTexture1 shows the same node again.
void ShortLongModel::flowetMiss() {
    if (engine::Node* banana = getView()->getChildByTag(kBananaTag))
        banana->runAction(engine::Sequence::create(engine::DelayTime::create(0.9f), engine::Hide::create()));
}

void ShortLongModel::flowetMiss1() {
    lorimat::LMView* view = getView();
    if (engine::Node* flower = view->getChildByTag(kFlowerTag)) flower->setVisible(false);
    if (engine::Node* flower = view->getChildByTag(kFlower1Tag)) flower->setVisible(true);
}

void ShortLongModel::reachrope() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setPosition(point("mokeSetLong2"));
    m->runAction(engine::Sequence::create(monkeyAnimate("reachrope/reachrope.plist", "reachrope_%d.png", 16, 0.2f),
                                          engine::CallFunc::create(this, &ShortLongModel::eatBanan)));
}

// The MoveBy of no duration shifts the monkey at once. Eating takes 3.3 s and the pause 0.3 s, so
// touch returns after 3.6 s; the bites sound at 1 s and 1.9 s, inside that time.
void ShortLongModel::eatBanan() {
    ShortLongSprite* m = monkey();
    if (!m) return;
    m->setPosition(point("mokeEat"));
    m->runAction(engine::Sequence::create(
        engine::Spawn::create(monkeyAnimate("eatbanana/eatbanana.plist", "eatbanana_%d.png", 11, 0.3f),
                              engine::MoveBy::create(0, point("mokeEatBm"))),
        engine::DelayTime::create(0.3f), engine::CallFunc::create([this] {
            changeTexture1();
            canTouch();
        })));
    scheduleOnce(engine::selector(this, &ShortLongModel::eatBananaLater), 1.0f);
}

// Reuses the banana hidden by flowetMiss, at a new place and depth. It stays there until
// flowetMiss hides it in the next long story.
void ShortLongModel::changeTexture1() {
    LMSharePre::setBool("long", true);
    if (engine::Node* banana = getView()->getChildByTag(kBananaTag)) {
        banana->setPosition(point("bananaReP"));
        banana->setVisible(true);
        banana->setZOrder(kMonkeyBackZ);
        banana->runAction(engine::MoveBy::create(1.0f, point("bananaBM")));
    }
    if (ShortLongSprite* m = monkey()) m->setImage(kMonkeyImage);
    banan_drown_mp3();
}

// Common end of both stories. The idle count goes on from its stored value: with 3 stored, the
// second tick computes 5 and plays the idle animation. The rest frame replaces the picture set by
// changeTexture or changeTexture1.
void ShortLongModel::canTouch() {
    schedule(engine::selector(this, &ShortLongModel::coutTime), kTick);
    setRopesTouch(true);
    if (ShortLongSprite* m = monkey()) {
        m->setTouchEnabled(true, m->getTouchPriority());
        m->setImage(kMonkeyRest);
    }
}

void ShortLongModel::banan_drown_mp3() {
    LMSound::getInstance()->playEffect("sounds/long_short/banan_drown.mp3");
}

void ShortLongModel::dianjihouzi_mp3() {
    LMSound::getInstance()->playEffect(kMonkeyClick, 0.3f);
}

void ShortLongModel::eatBananaLater(float) {
    eat_banana_mp3();
}

void ShortLongModel::eat_banana_mp3() {
    LMSound::getInstance()->playEffect("sounds/long_short/eat_banana.mp3");
    // A second bite, and no more: the sound does not keep rescheduling itself.
    scheduleOnce(engine::selector(this, &ShortLongModel::eatBananaAgain), 0.9f);
}

void ShortLongModel::eatBananaAgain(float) {
    LMSound::getInstance()->playEffect("sounds/long_short/eat_banana.mp3");
}

void ShortLongModel::mongkey_drown_mp3() {
    LMSound::getInstance()->playEffect("sounds/long_short/mongkey_drown.mp3", 1.6f);
}

void ShortLongModel::na_mp3() {
    LMSound::getInstance()->playEffect("sounds/long_short/na.mp3", 0.6f);
}

void ShortLongModel::pa_mp3() {
    LMSound::getInstance()->playEffect("sounds/long_short/pa.mp3");
}

void ShortLongModel::rope_seca_mp3() {
    LMSound::getInstance()->playEffect("sounds/long_short/rope_seca.mp3");
}

void ShortLongModel::swim_mp3() {
    LMSound::getInstance()->playEffect(kSwim);
}

void ShortLongModel::playSoundShort() {
    LMSound::getInstance()->playEffect("short.mp3");
}

void ShortLongModel::playSoundLong() {
    LMSound::getInstance()->playEffect("long.mp3");
}

void ShortLongModel::buttonSound1() {
    LMSound::getInstance()->playEffect(kClick);
}

// A running story lives in actions and the bites in timers, so both have to go; a step left over,
// such as sort2, would otherwise still come and change the scene.
void ShortLongModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
    removeAllActions();
}
