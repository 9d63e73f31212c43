/*
 * Fills a hub's view piece by piece: background, guide posts with badges, car, animals, app lists
 * and buttons. The methods take the view from getView() and add nothing without one, and they tag
 * their nodes so that later steps and the controller can find them again. hub_ supplies the
 * category codes and sprite sheets in which the two hubs differ. The car texts, car picture and
 * shop sign come from the values BoxCheckAdModel stores per language, so a scene shows what was
 * stored when it read them.
 */
#include "hub/screens/BoxHubModel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMListView.h"
#include "hub/db/BoxDBModel.h"
#include "hub/launch/BoxUtil.h"
#include "hub/widgets/BoxAdImage.h"
#include "hub/widgets/BoxGuidePost.h"
#include "hub/widgets/BoxHub.h"
#include "hub/widgets/BoxLayer3_About.h"
#include "hub/widgets/BoxLayer3_AdWord.h"
#include "hub/widgets/BoxLayer3_Bird.h"
#include "hub/widgets/BoxLayer3_CarAd.h"
#include "hub/widgets/BoxLayer3_CountLabel.h"
#include "hub/widgets/BoxLayer3_DownloadAll2.h"
#include "hub/widgets/BoxLayer3_GoSelf.h"
#include "hub/widgets/BoxLayer3_ListView.h"
#include "hub/widgets/BoxLayer3_Panda.h"
#include "hub/widgets/BoxLayer3_PlumCart.h"
#include "hub/widgets/BoxLayer3_Share.h"

#include <map>

using lorimat::LMSprite;
using lorimat::LMValue;

LM_CLASS_DEFINE(BoxHubModel, lorimat::LMModel)

namespace {

bool largeScreen() {
    return engine::Director::getInstance()->getContentScaleFactor() > 1.0f;
}

std::string lang() {
    return BoxUtil::getLang4Box();
}

} // namespace

BoxHubModel::BoxHubModel(const BoxHub& hub) : hub_(hub) {}

// A view set for this model takes precedence; otherwise the base class supplies one.
lorimat::LMView* BoxHubModel::getView() const {
    return view_ ? view_ : lorimat::LMModel::getView();
}

void BoxHubModel::addBg(const std::string& season) {
    lorimat::LMView* view = getView();
    if (!view) return;
    const int w = LMValue::getInt("BaseWidth"), h = LMValue::getInt("BaseHeight");
    const std::string folder = "box/season/" + season + "/";
    struct Tile {
        int tag;
        const char* image;
        int x;
    } tiles[] = {{1, "bg1.png", w / 2},
                 {2, "bg2.png", 3 * w / 2 - 2},
                 {3, "bg1.png", 5 * w / 2 - 4},
                 {4, "bg2.png", 7 * w / 2 - 6}};
    const bool large = largeScreen();
    for (const Tile& tile : tiles) {
        auto* sprite = new LMSprite(folder + tile.image, engine::Point(static_cast<float>(tile.x), h / 2), tile.tag);
        if (large) sprite->setScale(LMValue::getFloat("ContentScaleFactor"));
        view->addChild(sprite);
        // Only the first and the last tile carry a signpost picture.
        if (tile.tag != 1 && tile.tag != 4) continue;
        const engine::Size size = sprite->getContentSize();
        // The position is in the tile's own coordinates, as a share of its content size: on a tile
        // of 1280 by 768 it is (1152, 399.36).
        auto* guide = new LMSprite(folder + "guide.png", engine::Point(size.width * 0.9f, size.height * 0.52f));
        if (large) guide->setScale(0.625f);
        sprite->addChild(guide);
    }
}

void BoxHubModel::addGuidePost(int type) {
    lorimat::LMView* view = getView();
    if (!view) return;
    // Frame names have the form sheet@frame, so the same frame file names serve both hubs and only
    // the sheet changes.
    const std::string own = std::string(hub_.ownSheet) + "@", other = std::string(hub_.otherSheet) + "@";
    view->addChild(new LMSprite(own + "title.png", LMValue::getPoint("box.layer3.title"), BoxTag::TITLE));

    struct Post {
        int code, tag;
        const char *frame, *position;
    } posts[] = {{hub_.know, BoxTag::POST_KNOW, "know.png", "box.layer3.know"},
                 {hub_.game(), BoxTag::POST_GAME, "game.png", "box.layer3.game"},
                 {hub_.music(), BoxTag::POST_MUSIC, "music.png", "box.layer3.music"},
                 {hub_.other(), BoxTag::POST_OTHER, "other.png", "box.layer3.other"},
                 {hub_.next(), BoxTag::POST_NEXT, "next.png", "box.layer3.nextstation"}};
    for (const Post& post : posts) {
        engine::Point position = LMValue::getPoint(post.position);
        // The hub is recognised by its address, not by its contents. hub_ must therefore refer to
        // the object that BoxHub::small() returns; a copy of it would get the posts of the other
        // hub.
        if (&hub_ == &BoxHub::small())
            view->addChild(new BoxLayer3_GuidePost(post.code, post.tag, own + post.frame, position));
        else
            view->addChild(new BoxLayer3_GuidePost2(post.code, post.tag, own + post.frame, position));
    }

    auto* tip = new LMSprite("box/current_type_tip.png", LMValue::getPoint("box.layer3.selected"), BoxTag::TIP);
    // Any type other than game or music falls back to the know post. addAppScrollerLayer makes the
    // same choice, so the tip and the visible list agree; a change to one needs the other.
    const char* postKey = type == hub_.game()    ? "box.layer3.game"
                          : type == hub_.music() ? "box.layer3.music"
                                                 : "box.layer3.know";
    // Only the height comes from the chosen post; the tip keeps its own x.
    tip->setPosition(engine::Point(tip->getPosition().x, LMValue::getPoint(postKey).y));
    tip->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360.0f)));
    view->addChild(tip);

    struct Plain {
        int tag;
        const char *frame, *position;
    } plains[] = {{16, "title.png", "box.layer3.title2"}, {17, "know.png", "box.layer3.know2"},
                  {18, "game.png", "box.layer3.game2"},   {19, "music.png", "box.layer3.music2"},
                  {20, "other.png", "box.layer3.other2"}, {21, "next.png", "box.layer3.nextstation2"}};
    // The other hub's signs are plain sprites, not guide posts, and carry no category code.
    for (const Plain& plain : plains)
        view->addChild(new LMSprite(other + plain.frame, LMValue::getPoint(plain.position), plain.tag));
}

// Counts the apps that are not installed per category and puts a badge on each post whose count is
// above zero. In a hub with codes 2 to 5, missing apps of types 2, 2 and 3 give a 2 on the first
// post, a 1 on the second and nothing on the others.
void BoxHubModel::showNotInstallIcon() {
    lorimat::LMView* view = getView();
    if (!view) return;
    std::map<int, int> counts;
    // Without a list the counts stay empty and no badge is added.
    if (BoxAppList* apps = BoxDBModel::getAppList(0)) {
        for (const BoxAppRecord& record : *apps) {
            auto key = record.find("appKey");
            // A record without an appKey cannot be looked up and counts as not installed.
            if (key != record.end() && lorimat::LMSystemUtil::checkInstallApp(key->second)) continue;
            auto type = record.find("appType2");
            if (type == record.end()) continue;
            int code = lorimat::LMStringUtil::parseInt(type->second);
            // The test relies on the hub's codes being consecutive from know to other; types of
            // the other hub fall outside and are dropped.
            if (code >= hub_.know && code <= hub_.other()) ++counts[code];
        }
    }
    struct Badge {
        int code;
        const char* position;
        int tag;
    } badges[] = {{hub_.know, "box.layer3.knowlabel", BoxTag::BADGE_KNOW},
                  {hub_.game(), "box.layer3.gamelabel", BoxTag::BADGE_GAME},
                  {hub_.music(), "box.layer3.musiclabel", BoxTag::BADGE_MUSIC},
                  {hub_.other(), "box.layer3.otherlabel", BoxTag::BADGE_OTHER}};
    for (const Badge& badge : badges) {
        // Looking up a code that was never counted inserts a zero, which the next line skips.
        int count = counts[badge.code];
        if (count <= 0) continue;
        auto* label = new BoxLayer3_CountLabel(count, LMValue::getPoint(badge.position), badge.tag);
        view->addChild(label);
        // The badge is added but hidden, so it can still be found by its tag.
        if (badge.code == hub_.other()) label->setVisible(false);
    }
}

void BoxHubModel::addGoImage() {
    if (lorimat::LMView* view = getView()) {
        auto* icon = new BoxLayer3_GoSelf;
        icon->setTag(BoxTag::GO_SELF);
        view->addChild(icon);
    }
}

void BoxHubModel::addCar(const std::string& season) {
    lorimat::LMView* view = getView();
    if (!view) return;
    auto* car = new LMSprite("box/season/" + season + "/car1.png", LMValue::getPoint("box.layer3.car"), BoxTag::CAR);
    view->addChild(car);
    // The car must already be in the view, because addCarAd2Img finds it by its tag. A picture
    // takes precedence; the advertisement text is tried only when none was added.
    if (addCarAd2Img()) return;
    const std::string word = lorimat::LMSharePre::getString("ad_word_" + lang());
    if (word.empty()) return;
    auto* label = new BoxLayer3_AdWord(lorimat::LMSharePre::getString("ad_word_url_" + lang()));
    label->setTag(BoxTag::AD_WORD);
    const engine::Size size = car->getContentSize();
    // The label is a child of the car, so its position is relative to the car and it moves along
    // with it.
    label->setPosition(engine::Point(size.width / 2, size.height * 0.27f));
    label->setColor(engine::Color3B(0, 0, 0));
    car->addChild(label);
}

// Returns true only when the picture has been added to the car. No advertisement gives false at
// once, and so does a valid file that yields no image or meets no car. In any remaining state the
// file is requested again, and the answer is still false, so the caller falls back to the text.
bool BoxHubModel::addCarAd2Img() {
    lorimat::LMView* view = getView();
    auto* car = view ? dynamic_cast<LMSprite*>(view->getChildByTag(BoxTag::CAR)) : nullptr;
    std::string file;
    BoxAdImage::State state = BoxAdImage::check("car_ad2_img_", file);
    if (state == BoxAdImage::State::None) return false;
    if (state == BoxAdImage::State::Valid && car) {
        auto* ad = new BoxLayer3_CarAd2(lorimat::LMSharePre::getString("car_ad2_img_url_" + lang()));
        if (ad->hasImage()) {
            const engine::Size size = car->getContentSize();
            // This places the picture slightly left of the middle, at 0.45 of the width: 180 on a
            // car 400 wide.
            ad->setPosition(engine::Point(size.width / 2 - size.width / 20, size.height * 0.27f));
            car->addChild(ad);
            return true;
        }
    }
    if (state == BoxAdImage::State::Valid) return false;
    // The key has no separator before its last part: for "en" it is "car_ad2_img_endownloadEnd".
    // reDownloadCarAd2 composes the same key, so the two must change together.
    if (hub_.clearsDownloadEnd) lorimat::LMSharePre::setString("car_ad2_img_" + lang() + "downloadEnd", "");
    reDownloadCarAd2();
    return false;
}

void BoxHubModel::reDownloadCarAd2() {
    BoxAdImage::reDownload("car_ad2_img_", "car_ad2_img_" + lang() + "downloadEnd");
}

void BoxHubModel::addPandaAndBird(const std::string& season) {
    lorimat::LMView* view = getView();
    if (!view) return;
    auto* panda = new BoxLayer3_Panda(season);
    panda->setTag(BoxTag::PANDA);
    view->addChild(panda);
    auto* bird = new BoxLayer3_Bird(season);
    bird->setTag(BoxTag::BIRD);
    view->addChild(bird);
}

// All three lists are created at the same place, and the ones not chosen are scaled to zero, so
// another list can be brought up by changing scales instead of building it. A type such as the
// hub's other code shows the know list.
void BoxHubModel::addAppScrollerLayer(int type) {
    lorimat::LMView* view = getView();
    if (!view) return;
    int shown = type == hub_.game() || type == hub_.music() ? type : hub_.know;
    struct List {
        int code, tag;
    } lists[] = {{hub_.know, BoxTag::LIST_KNOW}, {hub_.game(), BoxTag::LIST_GAME}, {hub_.music(), BoxTag::LIST_MUSIC}};
    for (const List& entry : lists) {
        lorimat::LMListView* list = lorimat::LMListView::create(new BoxLayer3_ListView(entry.code));
        // A list that could not be created is left out, and the remaining ones are still added.
        if (!list) continue;
        list->setPosition(LMValue::getPoint("box.layer3.listview"));
        list->setTouchEnabled(true, 0);
        list->setScale(entry.code == shown ? 1.0f : 0.0f);
        list->setTag(entry.tag);
        view->addChild(list);
    }
}

void BoxHubModel::addAboutBtn() {
    if (lorimat::LMView* view = getView()) {
        auto* about = new BoxLayer3_About;
        about->setTag(BoxTag::ABOUT);
        view->addChild(about);
    }
}

void BoxHubModel::addDownloadAllBtn() {
    if (lorimat::LMView* view = getView()) {
        auto* button = new BoxLayer3_DownloadAll2;
        button->setTag(BoxTag::DOWNLOAD_ALL);
        view->addChild(button);
    }
}

void BoxHubModel::addShareBtn() {
    if (lorimat::LMView* view = getView()) {
        auto* button = new BoxLayer3_Share;
        button->setTag(BoxTag::SHARE);
        view->addChild(button);
    }
}

void BoxHubModel::addplumCart() {
    lorimat::LMView* view = getView();
    if (!view) return;
    // The action runs on the view and its callback receives that view as the node. It captures
    // nothing from this model, which BoxHubController::startup releases long before the second is
    // over.
    auto* delay = engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFuncN::create([](engine::Node* node) { showPlumCart(dynamic_cast<lorimat::LMView*>(node)); }));
    // The tag lets the waiting action be found on the view before it fires.
    delay->setTag(BoxTag::PLUM_CART_DELAY);
    view->runAction(delay);
}

// The view is null when the node that ran the action was not an LMView.
void BoxHubModel::showPlumCart(lorimat::LMView* view) {
    if (!view) return;
    const std::string link = engine::UserDefault::getInstance()->getStringForKey("show_plum_cart_url_" + lang());
    auto* sign = new BoxLayer3_PlumCart(link);
    sign->setTag(BoxTag::PLUM_CART);
    view->addChild(sign);
    // The sign is added in either case and shown only for the exact text "0"; "1" or a value never
    // stored leaves it hidden.
    sign->setVisible(false);
    if (lorimat::LMSharePre::getString("show_plum_cart_" + lang()) == "0") sign->setVisible(true);
}

void BoxHubModel::AppScrollerLayerEnabled(float) {
    lorimat::LMView* view = getView();
    if (!view) return;
    // A list missing from the view gives a null pointer in the cast and is passed over.
    for (int tag : {BoxTag::LIST_KNOW, BoxTag::LIST_GAME, BoxTag::LIST_MUSIC})
        if (auto* list = dynamic_cast<lorimat::LMTouch*>(view->getChildByTag(tag))) list->setTouchEnabled(true, 0);
}
