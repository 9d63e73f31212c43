/*
 * Moves between the hub and the game in both directions and translates stored settings into the
 * names the hub uses. Both ways into the game build the first scene from a configured controller
 * name and fall back to a plain controller, but one goes through the framework's loading screen
 * and the other through a loading controller of its own. The way back looks up the app's category
 * in the database and opens the matching hub. The language code made here is also the key of those
 * database queries.
 */
#include "hub/launch/BoxUtil.h"

#include "engine/base/Log.h"
#include "framework/Util/LMSharePre.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"
#include "framework/core/LMScene.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"
#include "framework/widget/LMButton.h"
#include "hub/db/BoxDBModel.h"
#include "hub/launch/RunGameLoading.h"
#include "hub/net/BoxCheckAdModel.h"
#include "hub/widgets/BoxHub.h"

#include "engine/nodes/LayerColor.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"

using lorimat::LMDirector;
using lorimat::LMValue;

namespace {

// The scene takes over the controller's construction reference.
lorimat::LMScene* sceneOf(lorimat::LMController* controller) {
    return lorimat::LMScene::create(controller);
}

// The game's first controller as a scene; a plain controller when the value is missing or names none.
lorimat::LMScene* gameScene(bool* named) {
    lorimat::LMController* game = nullptr;
    if (LMValue::getInstance()->has("app_controller")) {
        std::string name = LMValue::getString("app_controller");
        game = LMDirector::getInstance()->getController(name);
        if (!game) engine::log("BoxUtil: \"%s\" names no controller class", name.c_str());
    }
    // The out parameter is optional: startGame passes null because it shows the loading screen
    // either way, while runGame needs the answer to choose its path.
    if (named) *named = game != nullptr;
    return sceneOf(game ? game : new lorimat::LMController);
}

} // namespace

void BoxUtil::startGame() {
    LMDirector::getInstance()->replaceSceneWithLoading(gameScene(nullptr), engine::ObjectSelector(&BoxUtil::loading));
}

void BoxUtil::loading(engine::Ref*) {
    (new BoxCheckAdModel)->checkAdUpdate();
    lorimat::LMView* view = LMDirector::getInstance()->getView();
    // The advertisement check has already been started by now, so it runs even when there is no
    // view to draw on.
    if (!view) return;
    view->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                              static_cast<float>(LMValue::getInt("BaseWidth")),
                                              static_cast<float>(LMValue::getInt("BaseHeight"))));
    // create can yield null, in which case the screen stays plain white. The picture is added
    // after the colour layer so that it is drawn on top of it.
    if (lorimat::LMSprite* picture = lorimat::LMSprite::create("loading.png", LMValue::getPoint("center")))
        view->addChild(picture);
}

void BoxUtil::runGame() {
    LMDirector* director = LMDirector::getInstance();
    bool named = false;
    lorimat::LMScene* next = gameScene(&named);
    // With only the fallback controller there is nothing to load for, so its scene runs at once.
    if (!named) {
        director->runWithScene(next);
        return;
    }
    auto* loading = new RunGameLoading;
    // The loading controller keeps its own reference to the scene, which must be set before the
    // director starts it.
    loading->setNextScene(next);
    director->runWithScene(sceneOf(loading));
}

void BoxUtil::addReturnButton() {
    lorimat::LMView* view = LMDirector::getInstance()->getView();
    if (!view) return;
    int width = LMValue::getInt("BaseWidth");
    int height = LMValue::getInt("BaseHeight");
    // Integer arithmetic, multiplied before dividing: a width of 1280 gives 7680 / 100 = 76, cut
    // down from 76.8. A height of 800 gives 744, near the top since y grows upwards.
    engine::Point position(static_cast<float>(width * 6 / 100), static_cast<float>(height * 93 / 100));

    auto* button = new lorimat::LMButton("box/btn_return.png", position, 0);
    button->setSelector(engine::ObjectSelector(&BoxUtil::backToBox));
    engine::Size size = button->getContentSize();
    // Child positions are relative to the button, so both decorations are placed as shares of its
    // size and move with it.
    if (lorimat::LMSprite* panda = lorimat::LMSprite::create(
            "box/xiongmao.png", engine::Point(size.width * 60 / 100, size.height * 62 / 100))) {
        panda->setScale(0.9f);
        button->addChild(panda);
    }
    if (lorimat::LMSprite* figure = lorimat::LMSprite::create(
            "box/yangjingback.png", engine::Point(size.width * 14 / 100, size.height * 50 / 100))) {
        button->addChild(figure);
        // Rises by a fifth of the button's height in 0.6 s, and the reverse brings it back, so one
        // cycle takes 1.2 s. As the two moves cancel out, the endless repeat does not drift.
        auto* bob = engine::MoveBy::create(0.6f, engine::Point(0, size.height / 5));
        figure->runAction(engine::RepeatForever::create(engine::Sequence::create(bob, bob->reverse())));
    }
    view->addChild(button);
}

void BoxUtil::backToBox(engine::Ref*) {
    BoxDBModel::copyDBFile2Mobile();
    // Yields KNOW when the package has no row or the database cannot be opened, so the button
    // always has a hub to go to.
    int type = BoxDBModel::getAppType(lorimat::LMLocalize::PackageName);
    LMDirector::getInstance()->replaceScene(sceneOf(BoxHub::forType(type).newController()));
}

// The result is compared with the lang and appLanguage columns and forms part of the season key,
// so a changed mapping would no longer find existing rows and settings.
std::string BoxUtil::getLang4Box() {
    const std::string& lang = lorimat::LMLocalize::Lang;
    if (lang == "zht") return "zh-Hant";
    if (lang == "zh") return "zh-Hans";
    return lang;
}

std::string BoxUtil::getSeasonName() {
    // For the language "zh" the key read is "bg_zh-Hans"; a stored "2" there gives "autumn".
    std::string season = lorimat::LMSharePre::getString("bg_" + getLang4Box());
    if (season.empty() || season == "0") return "spring";
    if (season == "1") return "summer";
    if (season == "2") return "autumn";
    if (season == "3") return "winter";
    return "";
}
