/*
 * Runs a drag-and-drop lesson in which placed blocks send a panda up a ladder. init builds the
 * scene and resets the placement counter; returnSprite makes a copy of a touched template,
 * moveSprite drags it, and removeOrSetSprite settles it on an outline or drops it. checkFlow turns
 * the second, fourth and sixth placement into a climb, which passes from pandaClimb to catchToy,
 * restFruitPos and removeFruit by action callbacks. The templates stay off from the start of a
 * climb until removeFruit. The third climb leads into the finale, whose timer restarts the lesson.
 * Nodes are found by tag at each step.
 */
#include "game/lessons/HorizontalVertical/HorizontalVerticalModel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/ParticleSystem.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/lessons/HorizontalVertical/BlockSprite.h"
#include "game/lessons/HorizontalVertical/PandaSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

constexpr float kGuideFirstDelay = 1.0f;
constexpr float kCatchSoundDelay = 0.8f;
constexpr float kCatchTime = 0.8f;
constexpr float kFruitTime = 0.2f;
constexpr float kHappyScale = 0.6f;
// Also the number of cloud, shadow and fruit pictures. The thresholds in checkFlow and the rows of
// kOutlines are written out separately, so a change here has to be made there too.
constexpr int kLevels = 3;
constexpr int kToys = 6;

// These four go to LMSharePre as they stand, unlike the names passed to key(), which gain the
// "hv." prefix for LMValue.
const char* const kCount = "hvCount";
const char* const kLevel = "leveType";
const char* const kBlockType = "blockType";
const char* const kNotPlaced = "clouldMove";

const char* const kPandaFrame = "horizontalVerticalScene/panda.plist@panda.png";

std::string key(const std::string& name) {
    return "hv." + name;
}
// With the format "climbMove%d" and i = 2 the result is "hv.climbMove2".
std::string key(const char* format, int i) {
    return key(LMStringUtil::createWithFormat(format, i));
}
engine::Point point(const std::string& name) {
    return LMValue::getPoint(key(name));
}
engine::Point point(const char* format, int i) {
    return LMValue::getPoint(key(format, i));
}
float number(const std::string& name) {
    return LMValue::getFloat(key(name));
}
float number(const char* format, int i) {
    return LMValue::getFloat(key(format, i));
}
int whole(const char* format, int i) {
    return LMValue::getInt(key(format, i));
}
// checkFlow stores 1, 2 or 3 before it starts a climb, and the callers run after that, so a value
// left in the defaults by an earlier run is not picked up.
int level() {
    return LMSharePre::getInt(kLevel);
}

/// One pass of the named animation; a missing one takes no time, so the steps after it still run.
engine::FiniteTimeAction* frames(const std::string& name) {
    lorimat::LMAnimate* animates = lorimat::LMAnimate::getInstance();
    engine::Animate* animate = animates->getAnimate(name);
    animates->dynamicUnLoad(name);
    if (animate) return animate;
    engine::log("HorizontalVertical: no animation named \"%s\"", name.c_str());
    return engine::DelayTime::create(0);
}

// One outline on the ladder. The tag is kOutlineTag plus 1 to 6, the type must equal that of the
// dropped copy, and filled is the picture the copy takes on once it sits there.
struct OutlineRow {
    int tag;
    const char* image;
    const char* position;
    int type;
    // False leaves the outline in the view but closed to drops until blockMatch opens it.
    bool accepting;
    const char* filled;
};

// Each level pairs a type 2 outline with a type 1 outline. The pair 33 and 34 starts closed and
// opens when the first fruit has been taken.
const OutlineRow kOutlines[] = {
    {31, "horizontalVerticalScene/block2_2.png", "level1_1", 2, true, "horizontalVerticalScene/realBlock2.png"},
    {32, "horizontalVerticalScene/block1_1.png", "level1_2", 1, true, "horizontalVerticalScene/realBlock1.png"},
    {33, "horizontalVerticalScene/block2_2.png", "level2_1", 2, false, "horizontalVerticalScene/realBlock2.png"},
    {34, "horizontalVerticalScene/block1_1.png", "level2_2", 1, false, "horizontalVerticalScene/realBlockS2.png"},
    {35, "horizontalVerticalScene/block2_2.png", "level3_1", 2, true, "horizontalVerticalScene/realBlock2.png"},
    {36, "horizontalVerticalScene/block1_1.png", "level3_2", 1, true, "horizontalVerticalScene/realBlockS3.png"},
};
// The order in which a dropped copy tries the outlines.
const int kOutlineOrder[] = {31, 33, 34, 35, 36, 32};

} // namespace

// create() leaves both arrays without an owner, so they are retained here and released in the
// destructor; otherwise they would be gone once the current autorelease pool drains.
HorizontalVerticalModel::HorizontalVerticalModel(lorimat::LMView* view)
    : LessonModel(view, 3), openOutlines_(engine::Array::create()), scrolling_(engine::Array::create()) {
    openOutlines_->retain();
    scrolling_->retain();
}

HorizontalVerticalModel::~HorizontalVerticalModel() {
    openOutlines_->release();
    scrolling_->release();
}

bool HorizontalVerticalModel::init() {
    addLessonBackground();
    addResource();
    // The counter lives in the user defaults and outlasts the model, so each new scene has to put
    // it back to 1, or the climbs would start at the wrong blocks.
    LMSharePre::setInt(kCount, 1);
    return true;
}

void HorizontalVerticalModel::addResource() {
    lorimat::LMView* view = getView();
    addButtonBar(0, 5);
    playIntroVoice();
    runAction(engine::Sequence::create(engine::DelayTime::create(kGuideFirstDelay),
                                       engine::CallFunc::create(this, &HorizontalVerticalModel::hvGuidue)));

    auto* grass = new lorimat::LMSprite("horizontalVerticalScene/hvGrass.png", point("grass"));
    view->addChild(grass);
    auto* ladder = new lorimat::LMSprite("horizontalVerticalScene/ladder.png", point("ladder"), kLadderTag);
    view->addChild(ladder, 2);
    auto* climber = new PandaSprite(kPandaFrame, point("panda"), kPandaTag, this);
    climber->setTouchEnabled(true, 0);
    view->addChild(climber, 5);
    auto* littleGrass = new lorimat::LMSprite("horizontalVerticalScene/littleGrass.png", point("littleGrass"));
    view->addChild(littleGrass, 2);
    std::vector<engine::Node*> scenery = {grass, ladder, littleGrass};
    // The shadow and fruit tags come from LMValue. restFruitPos looks the nodes up under the same
    // keys, so these values must stay clear of the numbers in the Tag enum.
    for (int i = 1; i <= kLevels; ++i) {
        auto* cloud = new lorimat::LMSprite(LMStringUtil::createWithFormat("horizontalVerticalScene/cloud%d.png", i),
                                            point("cloud%d", i));
        view->addChild(cloud, 0);
        if (i == 3) cloud->setTag(kCloud3Tag);
        auto* shadow =
            new lorimat::LMSprite(LMStringUtil::createWithFormat("horizontalVerticalScene/fruitShadow%d.png", i),
                                  point("fruit%d", i), whole("Tagshadow%d", i));
        view->addChild(shadow, 0);
        auto* fruit = new lorimat::LMSprite(LMStringUtil::createWithFormat("horizontalVerticalScene/fruit%d.png", i),
                                            point("fruit%d", i), whole("TagFruit%d", i));
        view->addChild(fruit, 0);
        scenery.insert(scenery.end(), {cloud, shadow, fruit});
    }

    for (int j = 1; j <= 2; ++j) {
        // Template j gets the tag kTemplateTag + j, from which returnSprite works out the type
        // again. It stays hidden beneath a puff at the same position until cloudSprite removes the
        // puff.
        auto* source = new BlockSprite(LMStringUtil::createWithFormat("horizontalVerticalScene/block%d.png", j),
                                       point("blockPos%d", j), kTemplateTag + j, this);
        source->setType(j);
        source->setVisible(false);
        view->addChild(source, 1);
        auto* puff = new lorimat::LMSprite("horizontalVerticalScene/cloud.plist@cloud1.png", source->getPosition());
        view->addChild(puff, 10);
        puff->runAction(engine::Sequence::create(
            frames("cloud"), engine::CallFuncN::create(this, &HorizontalVerticalModel::cloudSprite)));
    }
    LMSound::getInstance()->playEffect("sounds/hv_show.mp3");

    auto* word1 = new lorimat::LMButton("hv1.png", point("hvWord1"), 0);
    word1->setSelector(&HorizontalVerticalModel::sound1, this);
    view->addChild(word1, 1, kWord1Tag);
    auto* word2 = new lorimat::LMButton("hv2.png", point("hvWord2"), 0);
    word2->setSelector(&HorizontalVerticalModel::sound2, this);
    view->addChild(word2, 1, kWord2Tag);

    for (const OutlineRow& row : kOutlines) {
        auto* outline = new BlockSprite(row.image, point(row.position), row.tag, this);
        outline->setType(row.type);
        outline->setAccepting(row.accepting);
        view->addChild(outline, 0);
    }
    // Twelve scenery nodes and six outlines make 18 entries, and each placed block adds one. The
    // panda, the templates and the word buttons are left out, so changePos does not move them.
    for (engine::Node* node : scenery)
        scrolling_->addObject(node);
    // The order counts when a copy overlaps two fitting outlines, because the first match wins: a
    // type 1 copy lying over both 36 and 32 takes 36.
    for (int tag : kOutlineOrder) {
        engine::Node* outline = view->getChildByTag(tag);
        openOutlines_->addObject(outline);
        scrolling_->addObject(outline);
    }
}

// Runs once for each of the two puffs. The first to end already switches on both templates, and
// the second applies the same settings again.
void HorizontalVerticalModel::cloudSprite(engine::Node* puff) {
    puff->removeFromParent();
    couldTouch();
}

void HorizontalVerticalModel::couldTouch() {
    for (int tag : {kTemplateTag + 1, kTemplateTag + 2}) {
        if (BlockSprite* source = block(tag)) {
            source->setVisible(true);
            source->setTouchEnabled(true, 0);
        }
    }
}

// The current priority is passed back in, so only the enabled state changes. removeFruit switches
// the templates on again through couldTouch.
void HorizontalVerticalModel::disCouldTouch() {
    for (int tag : {kTemplateTag + 1, kTemplateTag + 2})
        if (BlockSprite* source = block(tag)) source->setTouchEnabled(false, source->getTouchPriority());
}

// Tag 2 gives type 2, the picture block2.png and a copy tagged 102 at hv.blockPos2. That tag,
// stored under "blockType", is how moveSprite and removeOrSetSprite find the copy, so one drag at
// a time is tracked.
BlockSprite* HorizontalVerticalModel::returnSprite(int templateTag) {
    const int type = templateTag - kTemplateTag;
    LMSound::getInstance()->playEffect(LMStringUtil::createWithFormat("hv%d.mp3", type));
    auto* copy = new BlockSprite(LMStringUtil::createWithFormat("horizontalVerticalScene/block%d.png", type),
                                 point("blockPos%d", type), kCopyTag + type, this);
    copy->setType(type);
    getView()->addChild(copy, 101);
    LMSharePre::setInt(kBlockType, kCopyTag + type);
    return copy;
}

void HorizontalVerticalModel::moveSprite(const engine::Point& at) {
    // The finale may have taken the copy away while the finger still moves.
    if (BlockSprite* copy = block(LMSharePre::getInt(kBlockType))) copy->setPosition(at);
}

// A match needs overlapping bounding boxes, equal types and an accepting outline. The test uses
// the copy where moveSprite last put it, not the point passed in.
void HorizontalVerticalModel::removeOrSetSprite(BlockSprite* dragged, const engine::Point& at) {
    BlockSprite* copy = block(LMSharePre::getInt(kBlockType));
    if (!copy) return;
    // The copy counts as not placed until an outline takes it; after the loop this flag decides
    // whether it leaves the view.
    LMSharePre::setBool(kNotPlaced, true);
    const engine::Rect box = copy->boundingBox();
    for (size_t i = 0; i < openOutlines_->count(); ++i) {
        auto* outline = static_cast<BlockSprite*>(openOutlines_->objectAtIndex(i));
        if (!outline->boundingBox().intersectsRect(box) || outline->getType() != copy->getType() ||
            !outline->isAccepting())
            continue;
        // The new tag takes the copy out of reach of lookups through "blockType", so neither a
        // late move nor the next drop can touch a block already placed.
        copy->setTag(kPlacedTag);
        LMSound::getInstance()->playEffect("sounds/hv_kuai.mp3");
        adjustPoint(copy, outline);
        // The scrolling set keeps the outline alive once it leaves the open list and the view.
        openOutlines_->removeObject(outline);
        // This has to come before checkFlow: on the fourth and sixth block the climb starts
        // changePos at once, and a copy not yet in the set would stay put while the ladder moves.
        scrolling_->addObject(copy);
        outline->removeFromParent();
        LMSharePre::setBool(kNotPlaced, false);
        checkFlow();
        // One copy fills one outline, and the list has just lost an entry, so the search must not
        // go on with the old index.
        break;
    }
    if (LMSharePre::getBool(kNotPlaced)) copy->removeFromParent();
}

// Outline 34 gives k = 4: the copy takes realBlockS2.png, the place hv.realPos_4 and the z-order
// hv.BLockOrder4. The place is absolute, so a change to the scroll distances in hv.reclimbMove1 to
// 3 means checking these values too.
void HorizontalVerticalModel::adjustPoint(BlockSprite* copy, BlockSprite* outline) {
    const int k = outline->getTag() - kOutlineTag;
    engine::log("show %d", k);
    for (const OutlineRow& row : kOutlines)
        if (row.tag == outline->getTag()) copy->setImage(row.filled);
    copy->setPosition(point("realPos_%d", k));
    copy->setZOrder(whole("BLockOrder%d", k));
}

// n is the number of the block just placed, because the counter starts at 1 and rises after the
// tests. Blocks 1, 3 and 5 only raise it; block 2 starts level 1, block 4 level 2 and block 6
// level 3.
void HorizontalVerticalModel::checkFlow() {
    const int n = LMSharePre::getInt(kCount);
    if (n == 2) {
        disCouldTouch();
        // The level has to be stored before the climb starts, since pandaClimb and changePos read
        // it back to build their keys.
        LMSharePre::setInt(kLevel, 1);
        pandaStage1();
    } else if (n == 4) {
        engine::log("第二阶");
        disCouldTouch();
        LMSharePre::setInt(kLevel, 2);
        pandaStage2();
    } else if (n == 6) {
        engine::log("第三阶");
        disCouldTouch();
        LMSharePre::setInt(kLevel, 3);
        pandaStage2();
    }
    LMSharePre::setInt(kCount, n + 1);
}

// The change matters for outlines 33 and 34, which no copy could take before and which are
// therefore still in the list after the first climb.
void HorizontalVerticalModel::blockMatch() {
    for (size_t i = 0; i < openOutlines_->count(); ++i)
        static_cast<BlockSprite*>(openOutlines_->objectAtIndex(i))->setAccepting(true);
}

// A running action means that the panda is already waving, so a further tap neither restarts the
// wave nor lays a second one over it.
void HorizontalVerticalModel::pandaHi() {
    PandaSprite* climber = panda();
    if (!climber || climber->numberOfRunningActions() > 0) return;
    climber->runAction(engine::Sequence::create(
        frames("pandaHi"), engine::CallFuncN::create(this, &HorizontalVerticalModel::resetPositon)));
}

// This is the starting place beside the ladder, so calling it once a climb has begun would undo
// the climb.
void HorizontalVerticalModel::resetPositon(engine::Node* sprite) {
    static_cast<lorimat::LMSprite*>(sprite)->setImage(kPandaFrame);
    sprite->setPosition(point("panda"));
}

// Keeps itself going, as the last step of the hand's sequence calls this method again. The first
// call creates the hand; later ones find it by tag and put it back at guidePos, because MoveBy
// starts from wherever the hand stands.
void HorizontalVerticalModel::hvGuidue() {
    lorimat::LMView* view = getView();
    auto* hand = static_cast<lorimat::LMSprite*>(view->getChildByTag(kGuideHandTag));
    if (hand) {
        hand->setPosition(point("guidePos"));
    } else {
        hand = new lorimat::LMSprite("horizontalVerticalScene/hand.plist@hand1.png", point("guidePos"), kGuideHandTag);
        view->addChild(hand, 999999);
    }
    // The MoveTo with time 0 makes the hand jump to its second starting point, so one sequence
    // shows two separate moves.
    hand->runAction(engine::Sequence::create(engine::MoveBy::create(number("guide1T"), point("guide1Move")),
                                             engine::DelayTime::create(number("guide1Delay")),
                                             engine::MoveTo::create(0, point("guide2pos")),
                                             engine::MoveBy::create(number("guide2T"), point("guide2Move")),
                                             engine::DelayTime::create(number("guide2Delay")),
                                             engine::CallFunc::create(this, &HorizontalVerticalModel::hvGuidue)));
}

// Stopping the actions also drops the hvGuidue call at the end of the sequence, which ends the
// loop. The hand stays in the view, hidden.
void HorizontalVerticalModel::overGuide() {
    engine::Node* hand = getView()->getChildByTag(kGuideHandTag);
    if (!hand) return;
    hand->stopAllActions();
    hand->setVisible(false);
}

// block() gives null once the finale has removed the template; kuaiEffect accepts that, and the
// sound calls go ahead.
void HorizontalVerticalModel::sound1(engine::Ref*) {
    kuaiEffect(block(kTemplateTag + 1));
    buttonSound();
    LMSound::getInstance()->playEffect("hv1.mp3");
}

void HorizontalVerticalModel::sound2(engine::Ref*) {
    kuaiEffect(block(kTemplateTag + 2));
    buttonSound();
    LMSound::getInstance()->playEffect("hv2.mp3");
}

// A tap during the pulse is ignored, so two scalings never pull at the block together.
void HorizontalVerticalModel::kuaiEffect(engine::Node* sprite) {
    if (!sprite || sprite->numberOfRunningActions() > 0) return;
    const float time = number("kuaiScaleT");
    sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(time, number("kuaiScaleS")),
                                               engine::ScaleTo::create(time, number("kuaiScaleN"))));
}

// A wave may still be running with resetPositon queued behind it. Stopping it and resetting at
// once gives MoveBy a known start, and turning the touch off keeps a later wave from putting the
// panda back beside the ladder.
void HorizontalVerticalModel::pandaStage1() {
    LMSound::getInstance()->playEffect("sounds/hv_run.mp3");
    PandaSprite* climber = panda();
    if (!climber) return;
    climber->setTouchEnabled(false, climber->getTouchPriority());
    climber->stopAllActions();
    resetPositon(climber);
    climber->runAction(engine::Sequence::create(
        engine::Spawn::create(frames("hvPanda"), engine::MoveBy::create(number("time1"), point("move1"))),
        engine::CallFuncN::create(this, &HorizontalVerticalModel::pandaClimb)));
}

// Serves levels 2 and 3, where the panda is already on the ladder and the run towards it is left
// out.
void HorizontalVerticalModel::pandaStage2() {
    if (PandaSprite* climber = panda()) pandaClimb(climber);
}

// On level 2 this plays hvClimb2 and moves by hv.climbMove2 over hv.climbTime2. catchToy waits for
// the longer of animation and move, while changePos starts at once so that the scene shifts during
// the climb.
void HorizontalVerticalModel::pandaClimb(engine::Node* climber) {
    const int l = level();
    LMSound::getInstance()->playEffect("sounds/hv_climb.mp3");
    climber->runAction(engine::Sequence::create(
        engine::Spawn::create(frames(LMStringUtil::createWithFormat("hvClimb%d", l)),
                              engine::MoveBy::create(number("climbTime%d", l), point("climbMove%d", l))),
        engine::CallFuncN::create(this, &HorizontalVerticalModel::catchToy)));
    changePos();
}

// Takes the same climbTime as the panda's move, so both end together. Filled outlines and taken
// fruit get the action too, although they have left the view; the set's hold on them keeps the
// pointers valid.
void HorizontalVerticalModel::changePos() {
    const int l = level();
    const float time = number("climbTime%d", l);
    const engine::Point by = point("reclimbMove%d", l);
    for (size_t i = 0; i < scrolling_->count(); ++i)
        static_cast<engine::Node*>(scrolling_->objectAtIndex(i))->runAction(engine::MoveBy::create(time, by));
}

void HorizontalVerticalModel::catchToy(engine::Node* climber) {
    LMSound::getInstance()->playEffect("sounds/hv_catchToy.mp3", kCatchSoundDelay);
    climber->runAction(frames("catchFruit1"));
    // Runs beside the animation and not after it, so the fruit is taken 0.8 seconds in, however
    // long the catch animation lasts.
    climber->runAction(engine::Sequence::create(
        engine::DelayTime::create(kCatchTime), engine::CallFunc::create(this, &HorizontalVerticalModel::restFruitPos)));
}

// If the fruit cannot be found the chain ends here: removeFruit is not reached, the templates stay
// off and no finale starts.
void HorizontalVerticalModel::restFruitPos() {
    lorimat::LMView* view = getView();
    const int l = level();
    engine::Node* fruit = view->getChildByTag(whole("TagFruit%d", l));
    if (!fruit) return;
    // The two passes add up: with hv.resetFruitX1 at 10 the fruit ends up 20 further along.
    for (int pass = 0; pass < 2; ++pass) {
        fruit->setPositionX(fruit->getPositionX() + static_cast<float>(LMValue::getInt(key("resetFruitX1"))));
        view->removeChildByTag(whole("Tagshadow%d", l));
    }
    fruit->runAction(engine::Sequence::create(engine::DelayTime::create(kFruitTime),
                                              engine::CallFuncN::create(this, &HorizontalVerticalModel::removeFruit)));
}

// Closes each climb by giving the templates back and opening the closed outlines. After level 3
// the templates still work during the first part of the finale, until removeSprite takes them
// away.
void HorizontalVerticalModel::removeFruit(engine::Node* fruit) {
    fruit->removeFromParent();
    couldTouch();
    blockMatch();
    if (level() == kLevels) perfectShow();
}

void HorizontalVerticalModel::perfectShow() {
    PandaSprite* climber = panda();
    if (!climber) return;
    // The catch animation may outlast its timer, and its next frame would replace the happy
    // picture set below.
    climber->stopAllActions();
    climber->setImage("horizontalVerticalScene/pandaHappy.plist@pandaHappy1.png");
    climber->setScale(kHappyScale);
    climber->runAction(
        engine::Sequence::create(engine::MoveBy::create(number("overPandaT"), point("overPanda")),
                                 engine::CallFuncN::create(this, &HorizontalVerticalModel::removeSprite)));
}

void HorizontalVerticalModel::removeSprite(engine::Node* climber) {
    lorimat::LMView* view = getView();
    LMSound::getInstance()->playEffect("sounds/hv_bigPanda.mp3");
    // Removing a template that holds a touch cancels it: its drag ends here, and its copy goes with it.
    for (int tag : {kTemplateTag + 1, kTemplateTag + 2, static_cast<int>(kWord1Tag), static_cast<int>(kWord2Tag),
                    static_cast<int>(kLadderTag), static_cast<int>(kCloud3Tag)})
        view->removeChildByTag(tag);
    climber->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(number("pandaST"), number("pandaS")),
                                                       engine::MoveBy::create(number("pandaMT"), point("pandaM"))),
                                 engine::CallFuncN::create(this, &HorizontalVerticalModel::pandaHappyShow)));
    // Only a copy still being dragged carries this tag; placed blocks have kPlacedTag and stay on
    // the ladder.
    if (engine::Node* copy = block(LMSharePre::getInt(kBlockType))) copy->removeFromParent();
}

void HorizontalVerticalModel::pandaHappyShow(engine::Node* climber) {
    static_cast<lorimat::LMSprite*>(climber)->playAnimate("pandaHappy", 1, true);
    showToy();
}

void HorizontalVerticalModel::showToy() {
    lorimat::LMView* view = getView();
    // The toys share one starting point and differ by tag, 61 to 66, from which toySan reads their
    // number.
    for (int i = 1; i <= kToys; ++i) {
        auto* toy = new lorimat::LMSprite(LMStringUtil::createWithFormat("horizontalVerticalScene/toy%d.png", i),
                                          point("toyPos"));
        toy->setScale(0);
        view->addChild(toy, 10, kToyTag + i);
        toySan(toy);
    }
    // The wait counts from the launch of the toys, so hv.restartT has to cover their flight and
    // their swing.
    runAction(engine::Sequence::create(engine::DelayTime::create(number("restartT")),
                                       engine::CallFunc::create(this, &HorizontalVerticalModel::restartAfterShow)));
}

void HorizontalVerticalModel::restartAfterShow() {
    if (leaving_) return;
    // Once the show has restarted the lesson, its restart button must not build it a second time.
    switchTouchOff();
    reStartScene();
}

// Tag 63 gives n = 3 and the target hv.toyPos3. EaseBackOut carries the toy a little past the
// target before it settles there.
void HorizontalVerticalModel::toySan(engine::Node* toy) {
    toy->setScale(number("toyScale"));
    const int n = toy->getTag() - kToyTag;
    toy->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(number("toyMT"), point("toyPos%d", n))),
        engine::CallFuncN::create(this, &HorizontalVerticalModel::toyLizi)));
}

// The sparkle is a child of the toy, so hv.liziPos is measured in the toy's own space and the
// sparkle turns with the swing. Without the particle file the toy still swings.
void HorizontalVerticalModel::toyLizi(engine::Node* toy) {
    LMSound::getInstance()->playEffect("sounds/hv_toyli.mp3");
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("horizontalVerticalScene/toyPar.plist")) {
        sparkle->setPosition(point("liziPos"));
        toy->addChild(sparkle);
    }
    toySwing(toy);
}

void HorizontalVerticalModel::toySwing(engine::Node* toy) {
    // The count is cut to a whole number, so 2.7 gives 2 swings. Values below 1, negative ones
    // included, are turned away before the cast to unsigned.
    const float times = number("toyRepetT");
    if (times < 1) return;
    // One swing turns by toyR1, toyR2 and toyR1 again. The toy ends as it began only if these
    // cancel out, such as 10, -20 and 10; a remainder would grow with each repeat.
    engine::ActionInterval* swing =
        engine::Sequence::create(engine::RotateBy::create(number("toyRT1"), number("toyR1")),
                                 engine::RotateBy::create(number("toyRT2"), number("toyR2")),
                                 engine::RotateBy::create(number("toyRT1"), number("toyR1")));
    toy->runAction(engine::Repeat::create(swing, static_cast<unsigned>(times)));
}

// Null when there is no view, no node with the tag or a node of another class, so callers test the
// result.
PandaSprite* HorizontalVerticalModel::panda() const {
    lorimat::LMView* view = getView();
    return view ? dynamic_cast<PandaSprite*>(view->getChildByTag(kPandaTag)) : nullptr;
}

BlockSprite* HorizontalVerticalModel::block(int tag) const {
    lorimat::LMView* view = getView();
    return view ? dynamic_cast<BlockSprite*>(view->getChildByTag(tag)) : nullptr;
}

void HorizontalVerticalModel::beforeSwitch() {
    leaving_ = true;
}

void HorizontalVerticalModel::stopSceneEffect() {
    switchTouchOff();
    // The guide loop runs on the hand and not on the model, so it is stopped separately; left
    // running, it would go on calling hvGuidue.
    if (lorimat::LMView* view = getView())
        if (engine::Node* hand = view->getChildByTag(kGuideHandTag)) hand->stopAllActions();
    removeAllActions();
}
