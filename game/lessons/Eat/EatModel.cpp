/*
 * Runs the lesson as a chain of callbacks: the match's move ends in lightFire, each eating
 * animation ends in afterBite, and the third bite leads to becomeFull and a timed restart.
 * EatSprite reports touches and asks canTakeFood before a drag. Progress is kept in two user
 * defaults instead of fields, so init has to clear them before anything reads them. Nodes are
 * looked up by tag when needed, and most steps tolerate a missing one.
 */
#include "game/lessons/Eat/EatModel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/nodes/Animate.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMAnimate.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "game/common/AnimActionHelper.h"
#include "game/lessons/Eat/EatSprite.h"

using lorimat::LMSharePre;
using lorimat::LMSound;
using lorimat::LMValue;

namespace {

const char* const kFire = "eatFire";
const char* const kBites = "eatBites";
const char* const kGirlHungry = "eatScene/little_girl/hungry/hungry.plist@hungry_1.png";
const char* const kGirlFull = "eatScene/little_girl/full/full.plist@full_5.png";

// Drawing order from back to front: a held food passes over the girl and the other foods, and only
// the match lies higher.
constexpr int kStoveZ = 1;
constexpr int kFireZ = 2;
constexpr int kGirlZ = 3;
constexpr int kFoodZ = 4;
constexpr int kHeldFoodZ = 5;
constexpr int kMatchZ = 6;
constexpr int kWordZ = 1;
constexpr float kPopTime = 0.2f;

// Positions and numbers come from the value table under the "eat." prefix, so "food1" is read as
// "eat.food1".
engine::Point point(const char* name) {
    return LMValue::getPoint(std::string("eat.") + name);
}
float number(const char* name) {
    return LMValue::getFloat(std::string("eat.") + name);
}

} // namespace

EatModel::EatModel(lorimat::LMView* view) : LessonModel(view, 0) {}

bool EatModel::init() {
    // User defaults outlive the scene; without this reset a restarted lesson would begin with a
    // burning stove and three bites taken.
    LMSharePre::setBool(kFire, false);
    LMSharePre::setInt(kBites, 0);
    addLessonBackground();
    addScene();
    addButtonBar();
    playIntroVoice();
    scheduleOnce(engine::selector(this, &EatModel::showHungry), number("hungryDelay"));
    return true;
}

void EatModel::addScene() {
    lorimat::LMView* view = getView();
    view->addChild(new lorimat::LMSprite("eatScene/stove.png", point("stove"), kStoveTag), kStoveZ, kStoveTag);
    auto* fire = new lorimat::LMSprite("eatScene/fire.plist@fire_1.png", point("fire"), kFireTag);
    // The fire and the foods exist from the start but stay hidden until lightFire finds them by
    // tag.
    fire->setVisible(false);
    view->addChild(fire, kFireZ, kFireTag);
    view->addChild(new lorimat::LMSprite(kGirlHungry, point("girl"), kGirlTag), kGirlZ, kGirlTag);

    auto* match = new EatSprite("eatScene/match.png", point("match"), kMatchTag, EatSprite::kMatch, this);
    match->setTouchEnabled(true, 0);
    view->addChild(match, kMatchZ, kMatchTag);
    // The number i picks the position key, the image and the tag together: food 2 uses
    // "eat.food2", food2.png and tag 42.
    for (int i = 1; i <= kFoods; ++i) {
        const std::string key = lorimat::LMStringUtil::createWithFormat("food%d", i);
        auto* food = new EatSprite(lorimat::LMStringUtil::createWithFormat("eatScene/food%d.png", i),
                                   point(key.c_str()), kFoodTag + i, EatSprite::kFood, this);
        food->setVisible(false);
        view->addChild(food, kFoodZ, kFoodTag + i);
    }
}

void EatModel::showWord(const char* image, const char* key, int tag, void (EatModel::*sound)(engine::Ref*)) {
    lorimat::LMView* view = getView();
    // At most one word button per tag, so a repeated call adds no second one on top.
    if (view->getChildByTag(tag)) return;
    auto* word = new lorimat::LMButton(image, point(key), 0);
    word->setSelector(sound, this);
    view->addChild(word, kWordZ, tag);
}

void EatModel::showHungry(float) {
    // This runs from a timer, so the foods may be gone by then; the hungry word must not come back
    // after becomeFull has removed it.
    if (LMSharePre::getInt(kBites) >= kFoods) return;
    LMSound::getInstance()->playEffect("sounds/hungry_full/duzie.mp3");
    hungrySound();
    showWord("hungry.png", "word_hungry", kHungryWordTag, &EatModel::hungrySound);
    engine::Node* girlSprite = girl();
    // The voice and the word still come when the girl is busy; only the rubbing animation is
    // skipped, so that it does not run over a bite.
    if (!girlSprite || girlSprite->numberOfRunningActions() > 0) return;
    if (engine::Animate* rub = lorimat::LMAnimate::getInstance()->getAnimate("eat_hungry"))
        girlSprite->runAction(engine::Repeat::create(rub, 2));
    lorimat::LMAnimate::getInstance()->dynamicUnLoad("eat_hungry");
}

void EatModel::strikeMatch(EatSprite* match) {
    // A match that is already moving ignores further taps, so lightFire is queued once.
    if (fireLit() || match->numberOfRunningActions() > 0) return;
    match->setTouchEnabled(false, match->getTouchPriority());
    LMSound::getInstance()->playEffect("sounds/hungry_full/hua_huocai.mp3");
    // The fire starts only when the move has ended, and until then canTakeFood stays false.
    match->runAction(engine::Sequence::create(engine::MoveTo::create(number("matchTime"), point("matchTo")),
                                              engine::CallFunc::create(this, &EatModel::lightFire)));
}

void EatModel::lightFire() {
    lorimat::LMView* view = getView();
    // From here on canTakeFood lets foods be picked up.
    LMSharePre::setBool(kFire, true);
    if (engine::Node* match = view->getChildByTag(kMatchTag)) match->setVisible(false);
    if (engine::Node* fire = view->getChildByTag(kFireTag)) {
        fire->setVisible(true);
        if (engine::Animate* flames = lorimat::LMAnimate::getInstance()->getAnimate("eat_fire"))
            fire->runAction(engine::RepeatForever::create(flames));
        lorimat::LMAnimate::getInstance()->dynamicUnLoad("eat_fire");
    }
    LMSound::getInstance()->playEffect("sounds/hungry_full/qihuo.mp3");
    for (int i = 1; i <= kFoods; ++i) {
        // The cast relies on tags 41 to 43 belonging to the EatSprite objects made in addScene.
        auto* food = static_cast<EatSprite*>(view->getChildByTag(kFoodTag + i));
        if (!food) continue;
        food->setVisible(true);
        // Each food pops up from a tenth of its size; EatSprite refuses a drag while this action
        // runs, so the pop cannot fight with the held scale.
        food->setScale(0.1f);
        food->runAction(engine::ScaleTo::create(kPopTime, 1.0f));
        food->setTouchEnabled(true, 0);
    }
}

bool EatModel::canTakeFood() const {
    return fireLit() && bites() < kFoods;
}

void EatModel::pickUp(EatSprite* food) {
    LMSound::getInstance()->playEffect("sounds/hungry_full/siwu.mp3");
    // Both changes last until returnFood undoes them; a food that is eaten is hidden instead.
    food->setZOrder(kHeldFoodZ);
    food->setScale(number("foodScale"));
}

void EatModel::returnFood(EatSprite* food) {
    food->setZOrder(kFoodZ);
    food->setScale(1.0f);
    // While the food glides home its running action keeps touchBegan from picking it up again.
    food->runAction(engine::MoveTo::create(number("backTime"), food->getHome()));
}

void EatModel::dropFood(EatSprite* food) {
    engine::Node* girlSprite = girl();
    // The food's position point, not its outline, has to lie inside the girl's box; a food that
    // merely overlaps her edge goes back.
    if (!girlSprite || !girlSprite->boundingBox().containsPoint(food->getPosition()) || bites() >= kFoods) {
        returnFood(food);
        return;
    }
    food->setTouchEnabled(false, food->getTouchPriority());
    food->setVisible(false);
    // Counted before the animation starts, so afterBite already sees the new total.
    LMSharePre::setInt(kBites, bites() + 1);
    LMSound::getInstance()->playEffect("sounds/hungry_full/eat.mp3");
    // A second food dropped during a bite also cancels the pending afterBite. No bite is lost,
    // since the count is already stored, and the last animation makes the one call that decides
    // between hungry and full.
    girlSprite->stopAllActions();
    girlSprite->runAction(engine::Sequence::create(engine::Animate::create(AnimActionHelper::createAnim(
                                                       "eatScene/little_girl/eat/eat.plist", "eat_%d.png", 5, 0.1f)),
                                                   engine::CallFunc::create(this, &EatModel::afterBite)));
}

void EatModel::afterBite() {
    // After bites one and two she returns to the hungry frame; the third, 3 >= 3, ends the meal.
    if (bites() >= kFoods) {
        becomeFull();
        return;
    }
    if (auto* girlSprite = static_cast<lorimat::LMSprite*>(girl())) girlSprite->setImage(kGirlHungry);
}

void EatModel::becomeFull() {
    lorimat::LMView* view = getView();
    auto* girlSprite = static_cast<lorimat::LMSprite*>(girl());
    if (girlSprite) {
        girlSprite->runAction(
            engine::Sequence::create(engine::Animate::create(AnimActionHelper::createAnim(
                                         "eatScene/little_girl/full/full.plist", "full_%d.png", 6, 0.2f)),
                                     engine::CallFunc::create([girlSprite] { girlSprite->setImage(kGirlFull); })));
    }
    LMSound::getInstance()->playEffect("sounds/hungry_full/full_happy.mp3");
    LMSound::getInstance()->playEffect("full.mp3", 1.0f);
    // The hungry word goes first, so the two words are not shown together.
    view->removeChildByTag(kHungryWordTag);
    showWord("full.png", "word_full", kFullWordTag, &EatModel::fullSound);
    scheduleOnce(engine::selector(this, &EatModel::restartLater), number("restartDelay"));
}

void EatModel::restartLater(float) {
    reStartScene();
}

// Null when the view or the girl is missing; callers check the result before using it.
engine::Node* EatModel::girl() const {
    lorimat::LMView* view = getView();
    return view ? view->getChildByTag(kGirlTag) : nullptr;
}

int EatModel::bites() const {
    return LMSharePre::getInt(kBites);
}

bool EatModel::fireLit() const {
    return LMSharePre::getBool(kFire);
}

void EatModel::hungrySound(engine::Ref*) {
    LMSound::getInstance()->playEffect("hungry.mp3");
}

void EatModel::fullSound(engine::Ref*) {
    LMSound::getInstance()->playEffect("full.mp3");
}

void EatModel::stopSceneEffect() {
    switchTouchOff();
    // Drops a pending showHungry or restartLater, which would otherwise still fire after the scene
    // has been stopped.
    unscheduleAllSelectors();
    removeAllActions();
}
