/*
 * Shows the lesson cards as an endless row that is dragged sideways, and opens the lesson of a
 * tapped card. A touch starts as a click; a large enough movement turns it into a scroll, and the
 * release opens a card only if it is still a click. The card array is kept in left-to-right order,
 * which the wrapping depends on. Before a lesson replaces the scene, order and positions are
 * saved, and the next listScene rebuilds the row from them.
 */
#include "game/menu/WelcomModel.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMSoundControll.h"
#include "game/common/LessonTable.h"

#include <cmath>
#include <cstdio>
#include <string>

using lorimat::LMSharePre;
using lorimat::LMValue;

namespace {

const int kCardCount = 9;

// Order is stored by place and position by tag: "index_0" holds the tag of the leftmost card, and
// with tag 7 there, its x is under "pointx_7".
std::string keyOf(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

std::string cardImage(int tag) {
    char name[64];
    std::snprintf(name, sizeof name, "welcomeScene/list%d.png", tag);
    return name;
}

} // namespace

// The array is used across many touches, so the model holds its own reference until the
// destructor.
WelcomModel::WelcomModel(lorimat::LMView* view) : lorimat::LMMediator(view), cards_(engine::Array::create()) {
    cards_->retain();
}

WelcomModel::~WelcomModel() {
    cards_->release();
}

bool WelcomModel::init() {
    lorimat::LMView* view = getView();
    if (!view) return false;
    if (lorimat::LMSprite* background =
            lorimat::LMSprite::create("welcomeScene/welBg.png", LMValue::getPoint("center")))
        view->addChildAsBg(background, 0);
    if (lorimat::LMSprite* title = lorimat::LMSprite::create("title.png", LMValue::getPoint("welcome.title")))
        view->addChild(title);
    addPlayBtn();
    listScene(cards_);
    LMSharePre::setBool("welClick", true);
    return true;
}

void WelcomModel::addPlayBtn() {
    auto* music = new lorimat::LMSoundControll(lorimat::LMSound::BGM, "button/btn_sound.png", "button/btn_unsound.png",
                                               LMValue::getPoint("button.btn_sound"), 0);
    music->setClickSound("sounds/btn_click.mp3");
    getView()->addChild(music);
}

// Without a saved layout, card i gets tag i and stands i paddings right of listPosX. With one, the
// cards are added by saved place, so the array keeps the order the row had when a lesson was
// opened. A card whose sprite cannot be created is left out.
void WelcomModel::listScene(engine::Array* cards) {
    lorimat::LMView* view = getView();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int i = 0; i < kCardCount; ++i) {
        lorimat::LMSprite* card = nullptr;
        if (store->getBoolForKey("savePos")) {
            int tag = store->getIntegerForKey(keyOf("index_", i).c_str());
            float x = store->getFloatForKey(keyOf("pointx_", tag).c_str());
            float y = store->getFloatForKey(keyOf("pointy_", tag).c_str());
            card = lorimat::LMSprite::create(cardImage(tag), engine::Point(0, 0));
            if (!card) continue;
            card->setTag(tag);
            card->setPosition(engine::Point(x, y));
            view->addChild(card);
            cards->addObject(card);
            engine::log("array count__ %d", static_cast<int>(cards->count()));
        } else {
            float x = LMValue::getFloat("welcome.listPosX") + i * LMValue::getFloat("welcome.hengPadding");
            card = lorimat::LMSprite::create(cardImage(i), engine::Point(x, LMValue::getFloat("welcome.listPosY")));
            if (!card) continue;
            card->setTag(i);
            view->addChild(card);
            cards->addObject(card);
        }
    }
}

// Accepts touches inside the row's area only, and marks each accepted one as a click until
// touchMoved decides otherwise.
bool WelcomModel::welcomTouch(const engine::Point& point) {
    if (!LMValue::getRect("welcome.welcomerect").containsPoint(point)) return false;
    LMSharePre::setBool("welClick", true);
    return true;
}

void WelcomModel::setPosition(engine::Array* cards, float dx) {
    for (size_t i = 0; i < cards->count(); ++i) {
        auto* card = static_cast<engine::Node*>(cards->objectAtIndex(i));
        card->setPositionX(card->getPositionX() + dx);
    }
    resetPosition(cards);
}

// Moves cards from one end of the row to the other so that no gap opens. With fewer than two
// cards, first and last would be the same card, placed relative to itself.
void WelcomModel::resetPosition(engine::Array* cards) {
    if (cards->count() < 2) return;
    float range1 = LMValue::getFloat("welcome.welcome_range1");
    float range2 = LMValue::getFloat("welcome.welcome_range2");
    float heng = LMValue::getFloat("welcome.heng");
    // One wrap per step; a fast fling needs several, so wrap until the row covers the screen again. The bound
    // keeps a value file whose limits overlap from wrapping forever.
    for (size_t step = 0; step < cards->count(); ++step) {
        auto* first = static_cast<engine::Node*>(cards->objectAtIndex(0));
        auto* last = static_cast<engine::Node*>(cards->lastObject());
        if (first->getPositionX() > 0) {
            // If range1 were 200 and the first card stood at 30, the last card would go to -170
            // and become the new first; the next step then finds no gap on the left.
            last->setPositionX(first->getPositionX() - range1);
            // Removing the card drops the array's reference, so one is held until the card is back
            // in the array.
            last->retain();
            cards->removeLastObject();
            cards->insertObject(last, 0);
            last->release();
            engine::log("1");
        } else if (heng > last->getPositionX()) {
            // The mirror case: the last card has moved left of the limit, so the first one is put
            // behind it and goes to the end of the array.
            first->setPositionX(last->getPositionX() + range2);
            first->retain();
            cards->removeObjectAtIndex(0);
            cards->addObject(first);
            first->release();
            engine::log("2");
        } else {
            return;
        }
    }
}

// Opens the first card whose box holds the release point; a release between cards does nothing.
void WelcomModel::clickOrMove(engine::Array* cards, const engine::Point& point) {
    if (!LMSharePre::getBool("welClick")) {
        engine::log("非点击事件......................................");
        return;
    }
    for (size_t i = 0; i < cards->count(); ++i) {
        auto* card = static_cast<engine::Node*>(cards->objectAtIndex(i));
        if (!card->getBoundingBox().containsPoint(point)) continue;
        // Touches go off before the switch, so a second tap cannot open another lesson meanwhile.
        getView()->setLayerTouchEnabled(false);
        engine::log("show my type %d", card->getTag());
        enterScene(card->getTag(), cards);
        return;
    }
}

// Without a controller for the tag the scene stays null, and managetScene then neither saves nor
// switches.
void WelcomModel::enterScene(int tag, engine::Array* cards) {
    lorimat::LMSound* sound = lorimat::LMSound::getInstance();
    sound->playEffect("sounds/btn_click.mp3");
    sound->unloadEffect("sounds/page_scroll.mp3");
    lorimat::LMScene* scene = nullptr;
    if (lorimat::LMController* controller = LessonTable::newController(tag))
        scene = lorimat::LMScene::create(controller);
    sound->stopBgm();
    managetScene(scene, cards);
    sound->playBgm("sounds/sceneBg.mp3", true);
}

// Saves the row while the cards still stand where the user left them, then switches. From then on
// "savePos" makes listScene take the stored layout instead of the default one.
void WelcomModel::managetScene(lorimat::LMScene* scene, engine::Array* cards) {
    if (!scene) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("savePos", true);
    for (size_t i = 0; i < cards->count(); ++i) {
        auto* card = static_cast<engine::Node*>(cards->objectAtIndex(i));
        int tag = card->getTag();
        store->setIntegerForKey(keyOf("index_", static_cast<int>(i)).c_str(), tag);
        store->setFloatForKey(keyOf("pointx_", tag).c_str(), card->getPositionX());
        store->setFloatForKey(keyOf("pointy_", tag).c_str(), card->getPositionY());
    }
    store->flush();
    lorimat::LMDirector::getInstance()->replaceScene(scene);
}

bool WelcomModel::touchBegan(const engine::Point& point) {
    if (!welcomTouch(point)) return false;
    lorimat::LMSound::getInstance()->playEffect("sounds/page_scroll.mp3");
    lastPoint_ = point;
    return true;
}

// dx is the step since the last event, not the whole way. Steps of 0.4, 3 and 0.2 move the row by
// 3.6 in all; the 3 ends the click, and the small step after it does not bring it back.
void WelcomModel::touchMoved(const engine::Point& point) {
    currentPoint_ = point;
    float dx = currentPoint_.x - lastPoint_.x;
    lastPoint_ = currentPoint_;
    if (std::fabs(dx) < 1.0f)
        engine::log("点击事件。。。。。。。。。。。");
    else
        LMSharePre::setBool("welClick", false);
    setPosition(cards_, dx);
}

void WelcomModel::touchEnded(const engine::Point& point) {
    clickOrMove(cards_, point);
}

// A cancelled touch opens no card; the click flag needs no reset, as the next accepted touch sets
// it.
void WelcomModel::touchCancle(const engine::Point&) {}
