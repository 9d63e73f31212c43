/*
 * Turns taps on a hub's posts into list switches, the recommendation page or the ride to the other
 * hub. A post knows its role by comparing its code with the codes of its BoxHub, and it finds the
 * nodes it works on by BoxTag in the current view, so those tags must stay unique there. A list
 * switch runs in two halves joined by a callback. The ride scrolls the scenery, shuts off touch
 * and ends in gotoOtherHub, which the two subclasses direct to each other's hub.
 */
#include "hub/widgets/BoxGuidePost.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMView.h"
#include "hub/launch/BoxUtil.h"
#include "hub/screens/BoxHubController.h"
#include "hub/widgets/BoxAdImage.h"
#include "hub/widgets/BoxHub.h"
#include "hub/widgets/BoxLayer3_CarAd.h"

#include <cmath>

using lorimat::LMDirector;

// Keeps a reference to the hub rather than a copy, so the hub must outlive the post. The
// subclasses pass the static BoxHub::small() and BoxHub::big().
BoxGuidePost::BoxGuidePost(const BoxHub& hub, int code, int tag, const std::string& frame,
                           const engine::Point& position)
    : hub_(hub), code_(code) {
    setImage(frame);
    setPosition(position);
    setTag(tag);
    setTouchEnabled(true, 0);
}

// The zero doubles as "has no list": touchEnded then goes on to test for OTHER and NEXT, and
// changeScrollerLayer does nothing.
int BoxGuidePost::listTag() const {
    if (code_ == hub_.know) return BoxTag::LIST_KNOW;
    if (code_ == hub_.game()) return BoxTag::LIST_GAME;
    if (code_ == hub_.music()) return BoxTag::LIST_MUSIC;
    return 0;
}

bool BoxGuidePost::touchBegan(const engine::Point&) {
    setColor(engine::Color3B(150, 150, 150));
    lorimat::LMSystemUtil::sendTDMsg("StopSign_Click", hub_.labelOf(code_));
    return true;
}

void BoxGuidePost::touchEnded(const engine::Point&) {
    setColor(engine::Color3B(255, 255, 255));
    lorimat::LMSound::getInstance()->playEffect("box_music/raw/box_click");
    lorimat::LMView* view = LMDirector::getInstance()->getView();
    if (!view) return;
    // The tip slides to the height of the tapped post and keeps its own x.
    if (engine::Node* tip = view->getChildByTag(BoxTag::TIP))
        tip->setPosition(engine::Point(tip->getPosition().x, getPosition().y));

    if (int own = listTag()) {
        for (int tag : {BoxTag::LIST_KNOW, BoxTag::LIST_GAME, BoxTag::LIST_MUSIC}) {
            engine::Node* list = view->getChildByTag(tag);
            // Full scale marks the open list. Once a switch is under way the list is between 0 and
            // 1, so a further tap skips it and doesn't start a second switch.
            if (!list || list->getScale() != 1.0f) continue;
            // A tap on the post whose list is already open changes nothing. Otherwise the open
            // list shrinks first and the callback then grows this post's list, 0.15 + 0.15 = 0.3
            // seconds in all.
            if (tag != own)
                list->runAction(
                    engine::Sequence::create(engine::ScaleTo::create(kSwitchSeconds, 0),
                                             engine::CallFunc::create(this, &BoxGuidePost::changeScrollerLayer)));
            break;
        }
    } else if (code_ == hub_.other()) {
        lorimat::LMSystemUtil::openRecommand();
    } else if (code_ == hub_.next()) {
        startRide();
    }
}

// Second half of the switch, run by the shrinking list's sequence. The view is looked up again
// because time has passed since the tap.
void BoxGuidePost::changeScrollerLayer() {
    int own = listTag();
    lorimat::LMView* view = LMDirector::getInstance()->getView();
    if (!own || !view) return;
    if (engine::Node* list = view->getChildByTag(own)) list->runAction(engine::ScaleTo::create(kSwitchSeconds, 1));
}

void BoxGuidePost::startRide() {
    LMDirector* director = LMDirector::getInstance();
    lorimat::LMView* view = director->getView();
    if (!view) return;
    if (lorimat::LMController* controller = director->getCurrentController()) controller->addAd(3, 3);

    const int width = lorimat::LMValue::getInt("BaseWidth");
    // Negative x moves the scenery left, so the car, which is not moved, seems to drive right. A
    // base width of 800 gives 2 - 2400 = -2398 units in 8 seconds.
    auto* move = engine::MoveBy::create(kRideSeconds, engine::Point(static_cast<float>(2 - 3 * width), 0));
    // The first tile alone carries the callback, so the hub is changed once, when its move has
    // ended.
    if (engine::Node* tile = view->getChildByTag(BoxTag::TILE1))
        tile->runAction(engine::Sequence::create(move, engine::CallFunc::create(this, &BoxGuidePost::gotoOtherHub)));
    // An action drives one node, hence a copy for each. The gaps 7, 9, 11 and 13 are the badge
    // tags, which the next loop moves; a new piece of scenery needs its tag added here or it
    // stands still during the ride.
    for (int tag : {2, 3, 4, 5, 6, 8, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21})
        if (engine::Node* node = view->getChildByTag(tag)) node->runAction(move->copy());
    for (int tag : {BoxTag::BADGE_KNOW, BoxTag::BADGE_MUSIC, BoxTag::BADGE_GAME, BoxTag::BADGE_OTHER})
        if (engine::Node* badge = view->getChildByTag(tag)) badge->runAction(move->copy());

    // The hub controller's season wins, so the driving frames match the season that hub was built
    // with; the utility's answer serves when another controller is current.
    std::string season = BoxUtil::getSeasonName();
    if (auto* hubController = dynamic_cast<BoxHubController*>(director->getCurrentController()))
        season = hubController->getSeason();
    if (auto* car = dynamic_cast<lorimat::LMSprite*>(view->getChildByTag(BoxTag::CAR)))
        car->playAnimate(0.36f, {"box/season/" + season + "/car1.png", "box/season/" + season + "/car2.png"}, 0, false);

    // Touch goes off for the view and also for the posts and lists one by one, so a tap during the
    // eight seconds can't start another ride or switch.
    view->setLayerTouchEnabled(false);
    for (int tag : {BoxTag::POST_KNOW, BoxTag::POST_GAME, BoxTag::POST_MUSIC, BoxTag::POST_OTHER, BoxTag::POST_NEXT})
        if (auto* post = dynamic_cast<lorimat::LMTouch*>(view->getChildByTag(tag))) post->setTouchEnabled(false, 0);
    for (int tag : {BoxTag::LIST_GAME, BoxTag::LIST_KNOW, BoxTag::LIST_MUSIC})
        if (auto* list = dynamic_cast<lorimat::LMTouch*>(view->getChildByTag(tag))) list->setTouchEnabled(false, 0);

    // A ride within the first second must not leave the shop sign to appear behind it.
    view->stopActionByTag(BoxTag::PLUM_CART_DELAY);
    // These nodes are not among those moved above and would otherwise hang in place while the
    // scenery passes.
    for (int tag : {BoxTag::ABOUT, BoxTag::DOWNLOAD_ALL, BoxTag::GO_SELF, BoxTag::PLUM_CART})
        view->removeChildByTag(tag, true);

    addCarMovingAd();
}

// A missing picture is requested for a later ride and this one goes on without an advertisement,
// as the download runs on a worker. The empty done key means no finished name is recorded.
void BoxGuidePost::addCarMovingAd() {
    std::string file;
    switch (BoxAdImage::check("car_ad_img_", file)) {
    case BoxAdImage::State::None:
        return;
    case BoxAdImage::State::Missing:
        BoxAdImage::reDownload("car_ad_img_", "");
        return;
    case BoxAdImage::State::Valid:
        break;
    }
    lorimat::LMView* view = LMDirector::getInstance()->getView();
    if (!view) return;
    auto* ad = new BoxLayer3_CarAd(lorimat::LMSharePre::getString("car_ad_img_url_" + BoxUtil::getLang4Box()));
    if (ad->hasImage()) view->addChild(ad, kAdZOrder);
}

BoxLayer3_GuidePost::BoxLayer3_GuidePost(int code, int tag, const std::string& frame, const engine::Point& position)
    : BoxGuidePost(BoxHub::small(), code, tag, frame, position) {}

// The unload flag is set while the outgoing controller is still the current one; after the
// replacement that lookup could answer the new controller.
void BoxLayer3_GuidePost::gotoBoxLayer32() {
    LMDirector* director = LMDirector::getInstance();
    if (lorimat::LMController* controller = director->getCurrentController()) controller->setDoUnload(false);
    director->replaceScene(lorimat::LMScene::create(BoxHub::big().newController()));
}

BoxLayer3_GuidePost2::BoxLayer3_GuidePost2(int code, int tag, const std::string& frame, const engine::Point& position)
    : BoxGuidePost(BoxHub::big(), code, tag, frame, position) {}

// Mirror of gotoBoxLayer32 for the way back, with the same order of steps.
void BoxLayer3_GuidePost2::gotoBoxLayer3() {
    LMDirector* director = LMDirector::getInstance();
    if (lorimat::LMController* controller = director->getCurrentController()) controller->setDoUnload(false);
    director->replaceScene(lorimat::LMScene::create(BoxHub::small().newController()));
}
