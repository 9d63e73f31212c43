/*
 * Runs a scene where one of two quilts covers a panda: under the thick one she sleeps, under the
 * thin one she shivers. init() sets up buttons, timers and sprites, and later methods find the
 * sprites again by tag, skipping those that are missing. A quilt calls pandaStateChoose() on a tap
 * or check() on a drop, then setInitState(); each choice also undoes the other one and brings its
 * quilt back. Snowflakes belong to both the view and snowflakes_, and removeFlake() takes them out
 * of both.
 */
#include "game/lessons/ThickThin/ThickThinModel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Array.h"
#include "framework/Util/LMRandomUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/lessons/ThickThin/QuiltSprite.h"

#include <cstdlib>
#include <ctime>

using lorimat::LMRandomUtil;
using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

constexpr float kSnowInterval = 2.0f;
constexpr float kFirstShiverInterval = 2.0f;
constexpr float kSoundInterval = 3.0f;

const char* const kTouchCount = "ttCount";
const char* const kShiver = "sounds/ply_dou.mp3";
const char* const kSnore = "sounds/ply_sleep.mp3";

// Lives for the process: a new scene does not reset it.
int snowCalls = 0;

// The lesson's settings share one prefix: "panda" is looked up as "thickthin.panda".
std::string key(const char* name) {
    return std::string("thickthin.") + name;
}
engine::Point point(const char* name) {
    return LMValue::getPoint(key(name));
}
float number(const char* name) {
    return LMValue::getFloat(key(name));
}
int whole(const char* name) {
    return LMValue::getInt(key(name));
}
// The tag doubles as the number in the setting's name, so quilt 2 has its home at
// "thickthin.quiltPos2".
engine::Point quiltHome(int tag) {
    return LMValue::getPoint(LMStringUtil::createWithFormat("thickthin.quiltPos%d", tag));
}

} // namespace

// The list is retained for the model's whole life and released in the destructor, because the
// timers and the flakes' end callbacks keep using it.
ThickThinModel::ThickThinModel(lorimat::LMView* view) : LessonModel(view, 5), snowflakes_(engine::Array::create()) {
    snowflakes_->retain();
}

ThickThinModel::~ThickThinModel() {
    snowflakes_->release();
}

int ThickThinModel::getSnowCalls() {
    return snowCalls;
}

bool ThickThinModel::init() {
    addLessonBackground();
    // Zero is even, which matches the light2.png lamp and the hidden overlay that the scene starts
    // with.
    LMSharePre::setInt(kTouchCount, 0);
    addButton();
    addQuiltAndVelovelo();
    return true;
}

void ThickThinModel::addButton() {
    addButtonBar(0, 10);
    addWord1();
    addWord2();
    playIntroVoice();
    // These timers are set before the panda and the quilts exist; their callbacks cope with that,
    // since checkIt() gathers just the catchers it finds.
    schedule(engine::selector(this, &ThickThinModel::showSnow), kSnowInterval);
    schedule(engine::selector(this, &ThickThinModel::checkIt), 0);
    schedule(engine::selector(this, &ThickThinModel::couldSound), kFirstShiverInterval);
}

void ThickThinModel::addWord1() {
    auto* word = new lorimat::LMButton("ply1.png", point("world1"), 0);
    word->setSelector(&ThickThinModel::sound1, this);
    getView()->addChild(word, 7);
}

void ThickThinModel::addWord2() {
    auto* word = new lorimat::LMButton("ply2.png", point("world2"), 0);
    word->setSelector(&ThickThinModel::sound2, this);
    getView()->addChild(word, 7);
}

void ThickThinModel::addQuiltAndVelovelo() {
    lorimat::LMView* view = getView();
    view->addChild(new lorimat::LMSprite("thickThinScene/kuang.png", point("kuangPos")), 9);
    // The loop number serves as the quilt's tag, its picture number and its home number, so these
    // three must stay in step.
    for (int i = 1; i <= 2; ++i) {
        auto* cover =
            new QuiltSprite(LMStringUtil::createWithFormat("thickThinScene/quilt%d.png", i), quiltHome(i), i, this);
        cover->setTap(true);
        cover->setTouchEnabled(true, 0);
        view->addChild(cover, 10);
        quiltAction(cover);
        // A second picture stays at the quilt's home, one layer below it, and remains there when
        // the quilt is dragged off or hidden.
        view->addChild(new lorimat::LMSprite(LMStringUtil::createWithFormat("thickThinScene/quiltx%d.png", i),
                                             cover->getPosition()),
                       9);
    }

    view->addChild(new lorimat::LMSprite("thickThinScene/velovelo.plist@veloveloCold1.png", point("panda"), kPandaTag));
    pandaBreathe();
    view->addChildAsBg(new lorimat::LMSprite("thickThinScene/meng.png", LMValue::getPoint("center")), 6);

    // Both covers are built hidden; pandaSleep() and pandaCold() show one and hide the other
    // instead of creating sprites.
    auto* thick = new lorimat::LMSprite("thickThinScene/quilt1_1.png", point("coverThick"), kThickCoverTag);
    thick->setVisible(false);
    view->addChild(thick);
    auto* thin = new lorimat::LMSprite("thickThinScene/quilt2_1.png", point("coverThin"), kThinCoverTag);
    thin->setVisible(false);
    view->addChild(thin);

    view->addChild(new lorimat::LMSprite("thickThinScene/light2.png", point("lightPos"), kLampTag));
    auto* overlay = new lorimat::LMSprite("thickThinScene/ceng.png", point("cengPos"), kOverlayTag);
    overlay->setVisible(false);
    view->addChild(overlay, 1);

    const int behind = whole("setNegativeOrder");
    auto* first = new lorimat::LMSprite("thickThinScene/assistant1.png", point("assisPos1"), kAssistant1Tag);
    view->addChild(first, behind);
    first->setScaleX(number("assis1Scale"));
    view->addChild(new lorimat::LMSprite("thickThinScene/assistant2.png", point("assisPos2"), kAssistant2Tag), behind);
}

void ThickThinModel::quiltAction(engine::Node* cover) {
    // A quilt with an action running is left alone, so repeated calls do not stack pulses. To
    // restart a pulse, stop the quilt's actions first.
    if (!cover || cover->numberOfRunningActions() > 0) return;
    const float time = number("scaleTime");
    cover->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(time, number("sscale")), engine::ScaleTo::create(time, number("norcale")))));
}

void ThickThinModel::stopPrompt() {
    for (int tag : {kThickQuiltTag, kThinQuiltTag}) {
        if (QuiltSprite* cover = quilt(tag)) {
            cover->stopAllActions();
            // Stopping can catch the pulse at any size between its two scales, so the normal scale
            // is set again.
            cover->setScale(number("norcale"));
        }
    }
}

// Moves the pulse to the thick quilt: the other one is halted and put back to full size, then this
// one starts unless it is already pulsing. A quilt's touchBegan() calls this after stopPrompt(),
// so the pressed quilt pulses again. sound2() mirrors it for the thin quilt.
void ThickThinModel::sound1(engine::Ref*) {
    if (QuiltSprite* other = quilt(kThinQuiltTag)) {
        other->stopAllActions();
        other->setScale(1.0f);
    }
    quiltAction(quilt(kThickQuiltTag));
    buttonSound();
    LMSound::getInstance()->playEffect("ply1.mp3");
}

void ThickThinModel::sound2(engine::Ref*) {
    if (QuiltSprite* other = quilt(kThickQuiltTag)) {
        other->stopAllActions();
        other->setScale(1.0f);
    }
    quiltAction(quilt(kThinQuiltTag));
    buttonSound();
    LMSound::getInstance()->playEffect("ply2.mp3");
}

void ThickThinModel::pandaBreathe() {
    if (lorimat::LMSprite* panda = node(kPandaTag)) panda->playAnimate("thickthin_pandaCold", 0, false);
}

bool ThickThinModel::touchBegan(const engine::Point& point) {
    pandaSayHello(convertToNodeSpace(point));
    // False leaves the touch unclaimed even when it hit the lamp or the panda.
    return false;
}

void ThickThinModel::pandaSayHello(const engine::Point& at) {
    lorimat::LMSprite* lamp = node(kLampTag);
    // Without a lamp the touch is neither counted nor passed on to quiltSound().
    if (!lamp) return;
    const int count = LMSharePre::getInt(kTouchCount) + 1;
    LMSharePre::setInt(kTouchCount, count);
    if (lamp->boundingBox().containsPoint(at)) {
        LMSound::getInstance()->playEffect("sounds/play_light.mp3");
        // The count's parity picks the picture: count 1 gives 1, so light1.png with the overlay
        // shown; count 2 gives 0, turned into 2, so light2.png with the overlay hidden. The count
        // rises for touches beside the lamp too.
        int n = (count + 2) % 2;
        if (n == 0) n = 2;
        lamp->setImage(LMStringUtil::createWithFormat("thickThinScene/light%d.png", n));
        if (engine::Node* overlay = node(kOverlayTag)) overlay->setVisible(n == 1);
    }
    quiltSound(at);
}

void ThickThinModel::quiltSound(const engine::Point& at) {
    lorimat::LMSprite* panda = node(kPandaTag);
    if (!panda || !panda->boundingBox().containsPoint(at)) return;
    // The thick quilt is asked first, and the return after the word means that one touch speaks
    // one word at most.
    for (int tag : {kThickQuiltTag, kThinQuiltTag}) {
        QuiltSprite* cover = quilt(tag);
        if (!cover || cover->getTouched()) continue;
        if (tag == kThickQuiltTag)
            sound1();
        else
            sound2();
        return;
    }
}

// On a hit the panda's state has already changed when this returns true, so the caller just puts
// the quilt away. On a miss nothing has changed and the caller sends the quilt back.
bool ThickThinModel::check(QuiltSprite* cover, const engine::Point& at) {
    lorimat::LMSprite* panda = node(kPandaTag);
    if (!panda || !panda->boundingBox().containsPoint(at)) return false;
    pandaStateChoose(cover->getTag());
    return true;
}

void ThickThinModel::pandaStateChoose(int which) {
    LMSound::getInstance()->playEffect("sounds/ply_gai.mp3");
    if (which == kThickQuiltTag)
        pandaSleep();
    else if (which == kThinQuiltTag)
        pandaCold();
}

// The shiver timer is swapped for the snore timer, so the two sounds do not alternate.
// changeCold() then unloads the shiver effect, hides the thin cover and returns the thin quilt.
void ThickThinModel::pandaSleep() {
    unschedule(engine::selector(this, &ThickThinModel::couldSound));
    schedule(engine::selector(this, &ThickThinModel::huhuSound), kSoundInterval);
    if (engine::Node* thick = node(kThickCoverTag)) thick->setVisible(true);
    if (lorimat::LMSprite* panda = node(kPandaTag)) {
        panda->stopAllActions();
        panda->playAnimate("thickthin_pandaSleep", 0, false);
    }
    changeCold();
}

// The reverse of pandaSleep(), except that the snore is unloaded here and not in changeSleep().
// The thin cover is also animated, which is why changeCold() stops its actions before hiding it.
void ThickThinModel::pandaCold() {
    LMSound::getInstance()->unloadEffect(kSnore);
    schedule(engine::selector(this, &ThickThinModel::couldSound), kSoundInterval);
    unschedule(engine::selector(this, &ThickThinModel::huhuSound));
    if (engine::Node* thin = node(kThinCoverTag)) thin->setVisible(true);
    coverThin();
    if (lorimat::LMSprite* panda = node(kPandaTag)) {
        panda->stopAllActions();
        panda->playAnimate("thickthin_pandaCold", 0, false);
    }
    changeSleep();
}

// Clears away the cold state, so it is called from pandaSleep(); changeSleep() is its counterpart,
// called from pandaCold().
void ThickThinModel::changeCold() {
    LMSound::getInstance()->unloadEffect(kShiver);
    if (engine::Node* thin = node(kThinCoverTag)) {
        thin->stopAllActions();
        thin->setVisible(false);
    }
    QuiltSprite* other = quilt(kThinQuiltTag);
    if (other && !other->getTouched()) {
        other->setVisible(true);
        // Choosing a quilt switched its touch off and hid it, so both must be restored here or it
        // could not be picked again.
        other->setTouchEnabled(true, 0);
    }
}

void ThickThinModel::changeSleep() {
    if (engine::Node* thick = node(kThickCoverTag)) {
        thick->stopAllActions();
        thick->setVisible(false);
    }
    QuiltSprite* other = quilt(kThickQuiltTag);
    if (other && !other->getTouched()) {
        other->setVisible(true);
        other->setTouchEnabled(true, 0);
    }
}

void ThickThinModel::coverThin() {
    if (lorimat::LMSprite* thin = node(kThinCoverTag)) thin->playAnimate("thickthin_coverThin", 0, false);
}

// The quilt is moved home while hidden, so it reappears in its place once the other quilt is
// chosen.
void ThickThinModel::setInitState(QuiltSprite* cover) {
    cover->setVisible(false);
    cover->setPosition(quiltHome(cover->getTag()));
}

void ThickThinModel::showSnow(float) {
    srand48(static_cast<long>(std::time(nullptr)));
    // Every second call snows: from 0, calls 1 and 3 return here and calls 2 and 4 drop flakes,
    // about 4 seconds apart. If an earlier scene left the count at 3, the first call makes it 4
    // and snows at once.
    if (++snowCalls % 2 == 1) return;
    lorimat::LMView* view = getView();
    const int count = whole("snowCount");
    for (int i = 0; i < count; ++i) {
        auto* flake = new lorimat::LMSprite(
            LMStringUtil::createWithFormat("thickThinScene/snow%d.png", LMRandomUtil::createInt(1, whole("snowType"))));
        view->addChild(flake);
        const float x = static_cast<float>(LMRandomUtil::createInt(whole("snowInitPos"), LMValue::getInt("BaseWidth")));
        const float y = static_cast<float>(LMRandomUtil::createInt(whole("snowInitPosy1"), whole("snowInitPosy2")));
        flake->setPosition(x, y);
        // Listed so that checkIt() can test the flake on its way; one that meets no catcher is
        // removed by the callback at the end of its move.
        snowflakes_->addObject(flake);
        const engine::Point to(static_cast<float>(LMRandomUtil::createInt(whole("snowDx1"), whole("snowDx2"))),
                               static_cast<float>(whole("snowDy")));
        const float time = static_cast<float>(LMRandomUtil::createInt(whole("snowTime1"), whole("snowTime2")));
        flake->runAction(engine::Sequence::create(engine::MoveTo::create(time, to),
                                                  engine::CallFuncN::create(this, &ThickThinModel::removeSprite)));
    }
}

void ThickThinModel::removeSprite(engine::Node* flake) {
    removeFlake(flake);
}

void ThickThinModel::removeFlake(engine::Node* flake) {
    // The list holds a reference: the flake lives until both are done with it.
    flake->retain();
    flake->removeFromParent();
    snowflakes_->removeObject(flake);
    flake->release();
}

void ThickThinModel::checkIt(float) {
    lorimat::LMView* view = getView();
    if (!view) return;
    std::vector<engine::Rect> catchers;
    for (int tag : {kPandaTag, kAssistant1Tag, kAssistant2Tag})
        if (engine::Node* catcher = view->getChildByTag(tag)) catchers.push_back(catcher->boundingBox());
    // Backwards, so that taking a flake out leaves the ones still to check in place.
    for (size_t i = snowflakes_->count(); i-- > 0;) {
        auto* flake = static_cast<engine::Node*>(snowflakes_->objectAtIndex(i));
        const engine::Rect box = flake->boundingBox();
        for (const engine::Rect& catcher : catchers) {
            if (!box.intersectsRect(catcher)) continue;
            removeFlake(flake);
            // The flake may be gone after its removal, so the remaining catchers are not tested;
            // without this, one overlapping two catchers would be removed twice.
            break;
        }
    }
}

void ThickThinModel::couldSound(float) {
    LMSound::getInstance()->playEffect(kShiver);
}

void ThickThinModel::huhuSound(float) {
    LMSound::getInstance()->playEffect(kSnore);
}

// Null when the tag is absent or belongs to a sprite that is not a quilt, so callers test the
// result.
QuiltSprite* ThickThinModel::quilt(int tag) const {
    return dynamic_cast<QuiltSprite*>(node(tag));
}

lorimat::LMSprite* ThickThinModel::node(int tag) const {
    lorimat::LMView* view = getView();
    return view ? dynamic_cast<lorimat::LMSprite*>(view->getChildByTag(tag)) : nullptr;
}

// Stops the snowfall and the catching; flakes already in the air stay until stopSceneEffect()
// removes them.
void ThickThinModel::beforeSwitch() {
    unschedule(engine::selector(this, &ThickThinModel::checkIt));
    unschedule(engine::selector(this, &ThickThinModel::showSnow));
}

void ThickThinModel::stopSceneEffect() {
    switchTouchOff();
    lorimat::LMView* view = getView();
    if (view) view->stopAllActions();
    // The snow timer stops before the list is emptied, so no new flakes follow. The loop ends
    // because removeFlake() shortens the list each time.
    unschedule(engine::selector(this, &ThickThinModel::showSnow));
    while (snowflakes_->count() > 0)
        removeFlake(static_cast<engine::Node*>(snowflakes_->lastObject()));
    if (view)
        if (engine::Node* thin = view->getChildByTag(kThinCoverTag)) thin->stopAllActions();
    removeAllActions();
}
