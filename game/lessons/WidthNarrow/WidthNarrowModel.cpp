/*
 * Runs the lesson as a chain of touches, timed actions and one per-frame check. init builds the
 * scene, and the door sprites call back here while they are dragged; the second door that fits
 * brings in the bell. The first tap on the bell raises both foods, whose sprites report drags and
 * taps until the last bites are taken, when checkOver queues the restart. Sprites are found again
 * by tag and progress is kept in the user defaults, so init has to reset the counters before the
 * first check.
 */
#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "framework/Util/LMRandomUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/lessons/WidthNarrow/DoorSprite.h"
#include "game/lessons/WidthNarrow/FoodSprite.h"
#include "game/lessons/WidthNarrow/XuDoorSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMStringUtil;
using lorimat::LMValue;

namespace {

const char* const kType = "wnType";
const char* const kCount = "wnCount";
const char* const kShowOnce = "wnShowOnce";
const char* const kOnce = "wnOnce";
// FoodSprite.cpp spells this key out a second time, so a change here has to be made there too.
const char* const kClickMove = "wnClickMove";

constexpr int kBarZ = 4;
constexpr int kNavigationZ = 12;
constexpr int kDoorZ = 5;
constexpr int kFoodZ = 2;
constexpr int kFrontZ = 5;
constexpr int kDraggedFoodZ = 100;
constexpr float kBlinkTime = 0.2f;
constexpr float kWordDelay = 0.3f;
constexpr float kBellDelay = 0.5f;
constexpr float kBellPressed = 1.2f;
constexpr float kPulseTime = 0.3f;
constexpr float kPulseScale = 0.98f;
constexpr float kForwardTime = 1.0f;
constexpr float kRestartDelay = 2.0f;
constexpr float kDishBelowDraggedFood = 10;

// Puts the lesson's prefix before a value name: "door1_1" is looked up as "wn.door1_1".
std::string key(const std::string& name) {
    return "wn." + name;
}
// Methods below that take a touch position call it "at", since a parameter named point would hide
// this helper.
engine::Point point(const std::string& name) {
    return LMValue::getPoint(key(name));
}
float number(const std::string& name) {
    return LMValue::getFloat(key(name));
}
std::string format(const char* pattern, int a) {
    return LMStringUtil::createWithFormat(pattern, a);
}
std::string format(const char* pattern, int a, int b) {
    return LMStringUtil::createWithFormat(pattern, a, b);
}
std::string format(const char* pattern, int a, int b, int c) {
    return LMStringUtil::createWithFormat(pattern, a, b, c);
}
std::string format(const char* pattern, int a, int b, int c, int d) {
    return LMStringUtil::createWithFormat(pattern, a, b, c, d);
}

} // namespace

WidthNarrowModel::WidthNarrowModel(lorimat::LMView* view) : LessonModel(view, 2) {}

// Null when the view is gone, no child has the tag, or the child is no LMSprite. Callers have to
// check, because doors, foods and the bell come and go during the lesson.
lorimat::LMSprite* WidthNarrowModel::sprite(int tag) const {
    lorimat::LMView* view = getView();
    return view ? dynamic_cast<lorimat::LMSprite*>(view->getChildByTag(tag)) : nullptr;
}

int WidthNarrowModel::createType() {
    return LMSharePre::getInt(kType);
}

// The counters survive in the user defaults from one run to the next. Left at 6 and 4 by a
// finished run, they would make checkOver queue a restart straight away. They start at 1 because
// picture 1 is the uneaten food.
bool WidthNarrowModel::init() {
    addResource();
    LMSharePre::setInt("doorCount1", 1);
    LMSharePre::setInt("doorCount2", 1);
    LMSharePre::setBool(kShowOnce, true);
    LMSharePre::setInt(kCount, 0);
    LMSharePre::setBool(kClickMove, false);
    return true;
}

void WidthNarrowModel::addResource() {
    lorimat::LMView* view = getView();
    addButtonBar(kBarZ, kNavigationZ);
    playIntroVoice();

    if (auto* back = lorimat::LMSprite::create("widthNarrow/wnBg1.png", LMValue::getPoint("center")))
        view->addChildAsBg(back, 1);
    if (auto* front = lorimat::LMSprite::create("widthNarrow/wnBg2.png", LMValue::getPoint("center")))
        view->addChildAsBg(front, 3);
    // Tags follow the picture number, not the name of the point: board2 stands at "board1" with
    // tag 22, and showFood(2) raises it.
    view->addChild(new lorimat::LMSprite("widthNarrow/board2.png", point("board1"), kBoardTag + 2), 2);
    view->addChild(new lorimat::LMSprite("widthNarrow/board1.png", point("board2"), kBoardTag + 1), 2);

    const int type = lorimat::LMRandomUtil::createInt(1, 4);
    // Stored once per run, because the door, dish and bite pictures made later must all come from
    // the same set.
    LMSharePre::setInt(kType, type);
    for (int i = 1; i <= 2; ++i) {
        const engine::Point at = point(format("door%d_%d", i, 1));
        // The full door waits hidden at the same point as its outline. fixDoor only has to show
        // it, and its box serves as the drop target until then.
        auto* frame =
            new lorimat::LMSprite(format("widthNarrow/dish%d.plist@door%d_%d.png", type, i, type), at, kFrameTag + i);
        frame->setVisible(false);
        view->addChild(frame, kDoorZ);
        auto* outline = new XuDoorSprite(format("widthNarrow/xuDoor%d.png", i), at, kOutlineTag + i, this);
        outline->setTouchEnabled(true, 0);
        view->addChild(outline, kDoorZ);
    }

    LMSound::getInstance()->playEffect("sounds/wn_door.mp3");
    for (int j = 1; j <= 2; ++j) {
        auto* door = new DoorSprite(format("widthNarrow/smallDoor.plist@smallDoor%d_%d.png", j, type),
                                    point(format("sdoor%d_%d", j, 1)), kSmallDoorTag + j, this);
        door->setTouchEnabled(true, 0);
        view->addChild(door, kDoorZ);
        doorUpDown(door);
    }

    schedule(engine::selector(this, &WidthNarrowModel::checkOver));
    // The hint waits for moveTime, the length of the doors' entrance, so the hand appears when
    // they have arrived.
    if (!LMSharePre::getBool(kOnce))
        runAction(engine::Sequence::create(engine::DelayTime::create(number("moveTime")),
                                           engine::CallFunc::create(this, &WidthNarrowModel::setGuide)));
}

void WidthNarrowModel::doorUpDown(engine::Node* door) {
    door->runAction(
        engine::EaseBackOut::create(engine::JumpBy::create(number("moveTime"), point("doorMove"), 1.0f, 1)));
}

// The flag is set as the hint starts, so a restarted lesson does not repeat it; beforeHome clears
// it again. The hand makes two passes, one from each guide point, and is then removed.
void WidthNarrowModel::setGuide() {
    LMSharePre::setBool(kOnce, true);
    auto* hand = new lorimat::LMSprite("widthNarrow/guideHand.png", point(format("guid%dPos", 1)), kGuideHandTag);
    getView()->addChild(hand, kDoorZ);
    hand->runAction(engine::Sequence::create(engine::MoveBy::create(number("guidTime"), point("guidMove")),
                                             engine::CallFuncN::create(this, &WidthNarrowModel::nextGuide)));
}

void WidthNarrowModel::nextGuide(engine::Node* hand) {
    hand->setPosition(point(format("guid%dPos", 2)));
    hand->runAction(engine::Sequence::create(engine::MoveBy::create(number("guidTime"), point("guidMove")),
                                             engine::CallFuncN::create(this, &WidthNarrowModel::manageSprite)));
}

void WidthNarrowModel::manageSprite(engine::Node* node) {
    node->removeFromParent();
}

void WidthNarrowModel::normalDoor(DoorSprite* door) {
    const int type = createType(), k = door->getTag() - kSmallDoorTag;
    door->setImage(format("widthNarrow/dish%d.plist@door%d_%d.png", type, k, type));
}

// Blinks the outline while the door is dragged over its own frame. The blink goes on if the finger
// leaves the frame again, and ends in overPrompt on release.
void WidthNarrowModel::prompt(DoorSprite* door, const engine::Point& at) {
    const int k = door->getTag() - kSmallDoorTag;
    lorimat::LMSprite* frame = sprite(kFrameTag + k);
    if (!frame || !frame->boundingBox().containsPoint(at)) return;
    // Door tags and outline tags lie 30 apart: door 11 belongs to outline 41.
    lorimat::LMSprite* outline = sprite(door->getTag() + 30);
    // Called on every finger movement; without this check each call would add another endless
    // blink.
    if (!outline || outline->numberOfRunningActions() > 0) return;
    outline->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(kBlinkTime), engine::FadeIn::create(kBlinkTime))));
}

// Stopping the blink can leave the outline half faded, so a fade-in brings it back to full
// opacity.
void WidthNarrowModel::overPrompt(DoorSprite* door) {
    lorimat::LMSprite* outline = sprite(door->getTag() + 30);
    if (!outline) return;
    outline->stopAllActions();
    outline->runAction(engine::FadeIn::create(kBlinkTime));
}

void WidthNarrowModel::backSmallDoor(DoorSprite* door) {
    LMSound::getInstance()->playEffect("sounds/wn_wrong.mp3");
    const int k = door->getTag() - kSmallDoorTag;
    door->setImage(format("widthNarrow/smallDoor.plist@smallDoor%d_%d.png", k, createType()));
}

// Compares the release point, not the door's position, which DoorSprite has already set back to
// the start of the drag.
void WidthNarrowModel::fixDoor(DoorSprite* door, const engine::Point& at) {
    const int k = door->getTag() - kSmallDoorTag;
    lorimat::LMSprite* frame = sprite(kFrameTag + k);
    // A hidden frame's box still counts.
    if (!frame || !frame->boundingBox().containsPoint(at)) return;
    // From here on the door is out of the view, so k and the frame were read before. It also
    // cannot be dropped again, which lets each door count just once.
    door->removeFromParent();
    frame->setVisible(true);
    // A filled frame no longer reacts to presses as an empty one does.
    if (lorimat::LMSprite* outline = sprite(kOutlineTag + k)) outline->setTouchEnabled(false, 0);
    wordShow(k);
    LMSharePre::setInt(kCount, LMSharePre::getInt(kCount) + 1);
    LMSound::getInstance()->playEffect("sounds/wn_right.mp3");
    // The first fit stops here with a count of 1; the second makes 2 and brings in the bell.
    if (LMSharePre::getInt(kCount) != 2) return;
    LMSound::getInstance()->playEffect("sounds/wn_clock.mp3", kBellDelay);
    auto* bell = new lorimat::LMSprite("widthNarrow/bell.png", point("bell"), kBellTag);
    bell->setTouchEnabled(true, 0);
    getView()->addChild(bell, kDoorZ);
    // The bell waits the same half second that is passed with its sound, so that both start
    // together.
    bell->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBellDelay),
        engine::EaseBackOut::create(engine::MoveBy::create(number("bellTime"), point("bellMove")))));
}

// Door 1 is the narrow one, yet its word has number 2: k = 1 plays "wn2.mp3" and adds a button
// that calls sound2, which pulses frame 1. Door 2 is crossed with word 1 in the same way.
void WidthNarrowModel::wordShow(int k) {
    const bool narrow = k == 1;
    LMSound::getInstance()->playEffect(narrow ? "wn2.mp3" : "wn1.mp3", kWordDelay);
    auto* word = new lorimat::LMButton(narrow ? "wn2.png" : "wn1.png", point(narrow ? "world2" : "world1"), 0);
    word->setSelector(narrow ? &WidthNarrowModel::sound2 : &WidthNarrowModel::sound1, this);
    getView()->addChild(word, kBarZ);
}

void WidthNarrowModel::sound1(engine::Ref*) {
    if (lorimat::LMSprite* frame = sprite(kFrameTag + 2)) doorEffect(frame);
    buttonSound();
    LMSound::getInstance()->playEffect("wn1.mp3");
}

void WidthNarrowModel::sound2(engine::Ref*) {
    if (lorimat::LMSprite* frame = sprite(kFrameTag + 1)) doorEffect(frame);
    buttonSound();
    LMSound::getInstance()->playEffect("wn2.mp3");
}

// One dip to 0.98 and back takes 0.6 s. Further taps during it start no second pulse, so two
// scalings never compete on the frame.
void WidthNarrowModel::doorEffect(engine::Node* frame) {
    if (frame->numberOfRunningActions() > 0) return;
    frame->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseTime, kPulseScale),
                                              engine::ScaleTo::create(kPulseTime, 1.0f)));
}

// Sprites work in the view's space, so the point is converted before it is compared with the
// bell's box.
bool WidthNarrowModel::touchBegan(const engine::Point& at) {
    return bellShow(convertToNodeSpace(at));
}

void WidthNarrowModel::touchEnded(const engine::Point&) {
    bellNormal();
}

bool WidthNarrowModel::bellShow(const engine::Point& at) {
    lorimat::LMSprite* bell = sprite(kBellTag);
    if (!bell || !bell->boundingBox().containsPoint(at) || !bell->getTouched()) return false;
    LMSound::getInstance()->playEffect("sounds/wn_click.mp3");
    bell->setScale(kBellPressed);
    // Later taps still press the bell and click, but the foods come up only once; a second round
    // would put more sprites under the same tags.
    if (LMSharePre::getBool(kShowOnce)) {
        LMSharePre::setBool(kShowOnce, false);
        LMSound::getInstance()->playEffect("sounds/wn_food.mp3");
        showFood(1);
        showFood(2);
    }
    return true;
}

void WidthNarrowModel::bellNormal() {
    if (lorimat::LMSprite* bell = sprite(kBellTag)) bell->setScale(1.0f);
}

// Raises board, dish and food n by the same distance in the same time, so they move as one. The
// guide hand goes first in case its hint is still running.
void WidthNarrowModel::showFood(int n) {
    lorimat::LMView* view = getView();
    view->removeChildByTag(kGuideHandTag);
    const int type = createType();
    const float time = number("upTime");
    const engine::Point up = point("upDistance");
    if (lorimat::LMSprite* board = sprite(kBoardTag + n)) board->runAction(engine::MoveBy::create(time, up));

    auto* dish = new lorimat::LMSprite(format("widthNarrow/dish%d.plist@dish%d_%d.png", type, n, type),
                                       point(format("dish%d_%d", n, 1)), kDishTag + n);
    view->addChild(dish, kFoodZ);
    dish->runAction(engine::MoveBy::create(time, up));

    auto* food = new FoodSprite(format("widthNarrow/dish%d.plist@dish%d_%d_1.png", type, n, type),
                                point(format("food%d_%d_%d", n, 1, 1)), kFoodTag + n, this);
    food->setMoved(false);
    food->setReady(false);
    view->addChild(food, kFoodZ);
    // The food takes touches only after the rise; a drag during it would set positions while the
    // MoveBy is still moving the food.
    food->runAction(engine::Sequence::create(engine::MoveBy::create(time, up),
                                             engine::CallFuncN::create(this, &WidthNarrowModel::foodCouldClick)));
}

// The cast relies on showFood being the only user of this callback, always with a FoodSprite.
void WidthNarrowModel::foodCouldClick(engine::Node* food) {
    static_cast<FoodSprite*>(food)->setTouchEnabled(true, 0);
}

// Keeps the dish 10 below the food and one step behind it in z-order: a finger at (300, 200) puts
// the food there at z 100 and the dish at (300, 190) at z 99. Dish tags are food tags plus 20, so
// food 31 has dish 51.
void WidthNarrowModel::moveFood(FoodSprite* food, const engine::Point& at) {
    food->setPosition(at);
    food->setZOrder(kDraggedFoodZ);
    if (lorimat::LMSprite* dish = sprite(food->getTag() + 20)) {
        dish->setZOrder(kDraggedFoodZ - 1);
        dish->setPosition(at.x, at.y - kDishBelowDraggedFood);
    }
}

// Ends a drag by placing food and dish at fixed points, wherever the finger let go. Nothing is
// animated, so the food is ready at once and the next tap is a bite.
void WidthNarrowModel::endFood(FoodSprite* food) {
    LMSound::getInstance()->playEffect("sounds/wn_foodMove.mp3");
    const int n = food->getTag() - kFoodTag;
    food->setPosition(point(format("foodMove%d", n)));
    if (lorimat::LMSprite* dish = sprite(food->getTag() + 20)) dish->setPosition(point(format("dishMove%d", n)));
    food->setMoved(true);
    food->setReady(true);
}

// The tap's way forward, reached only while the food is unmoved. Moved is set before the actions
// start, so a second tap cannot queue another slide; ready follows when the slide is over.
void WidthNarrowModel::perPrepare(FoodSprite* food) {
    food->setMoved(true);
    const int n = food->getTag() - kFoodTag;
    const float delay = number("upDelay");
    const engine::Point forward = point(format("distance%d_1", n));
    if (lorimat::LMSprite* dish = sprite(food->getTag() + 20))
        dish->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::CallFuncN::create(this, &WidthNarrowModel::setZorder),
                                                 engine::MoveBy::create(kForwardTime, forward)));
    // Same delay, z-order step and distance as the dish, which keeps the two together; only the
    // food's sequence ends by allowing bites.
    food->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFuncN::create(this, &WidthNarrowModel::setZorder),
                                             engine::MoveBy::create(kForwardTime, forward),
                                             engine::CallFuncN::create(this, &WidthNarrowModel::spriteBeginTouch)));
}

void WidthNarrowModel::setZorder(engine::Node* node) {
    node->setZOrder(kFrontZ);
}

void WidthNarrowModel::spriteBeginTouch(engine::Node* food) {
    static_cast<FoodSprite*>(food)->setReady(true);
}

// The count is also the number of the picture shown. Food 1 shows pictures 2 to 5 on its first
// four bites and is gone on the fifth, when the count reaches 6; food 2 is gone on its third, at
// 4.
void WidthNarrowModel::showManner(FoodSprite* food) {
    LMSound::getInstance()->playEffect("sounds/wn_eat.mp3");
    const int n = food->getTag() - kFoodTag;
    const std::string countKey = format("doorCount%d", n);
    const int bite = LMSharePre::getInt(countKey) + 1;
    LMSharePre::setInt(countKey, bite);
    if (bite == (n == 1 ? kFood1Gone : kFood2Gone)) {
        // Returns at once, as there is no picture for the final number and the food has left the
        // view.
        food->removeFromParent();
        return;
    }
    const int type = createType();
    food->setImage(format("widthNarrow/dish%d.plist@dish%d_%d_%d.png", type, n, type, bite));
}

// An exact comparison is enough: a food leaves the view when its count reaches the limit, so no
// further tap can push it past.
void WidthNarrowModel::checkOver(float) {
    if (LMSharePre::getInt("doorCount1") != kFood1Gone || LMSharePre::getInt("doorCount2") != kFood2Gone) return;
    // One restart is queued, not one per frame until the switch.
    unschedule(engine::selector(this, &WidthNarrowModel::checkOver));
    runAction(engine::Sequence::create(engine::DelayTime::create(kRestartDelay),
                                       engine::CallFunc::create(this, &WidthNarrowModel::restartLesson)));
}

void WidthNarrowModel::restartLesson() {
    reStartScene();
}

// Dropping the actions also cancels a restart that checkOver has queued, so it cannot fire after
// another switch has begun.
void WidthNarrowModel::stopViewAction() {
    stopAllActions();
    unscheduleAllSelectors();
}

void WidthNarrowModel::beforeSwitch() {
    stopViewAction();
    // Restart is the only switch that sets the intro flag.
    if (LMSharePre::getBool(lesson().introFlag)) LMSharePre::setInt(kCount, 0);
}

// Going home forgets that the hint was shown, so the next visit starts with the guide hand again.
void WidthNarrowModel::beforeHome() {
    LMSharePre::setBool(kOnce, false);
}

// Ends checkOver but, unlike stopViewAction, leaves this model's running actions alone.
void WidthNarrowModel::stopSceneEffect() {
    switchTouchOff();
    unscheduleAllSelectors();
}
