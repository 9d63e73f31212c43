/*
 * Loads a season's textures and the effects, supplies a white layer as the view, lets a
 * BoxHubModel fill it, and later unloads the same resources. season_ ties these stages together,
 * so onPreLoad has to run before startup and onResUnload. The touch handlers follow one finger
 * across the layer and pass a long horizontal move to the next-station post as the end of a touch.
 */
#include "hub/screens/BoxHubController.h"

#include "engine/nodes/LayerColor.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMLocalize.h"
#include "framework/resource/LMSound.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMLayer.h"
#include "hub/db/BoxDBModel.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxCheckAppModel.h"
#include "hub/screens/BoxHubModel.h"
#include "hub/widgets/BoxGuidePost.h"
#include "hub/widgets/BoxHub.h"

#include <cmath>

LM_CLASS_DEFINE(BoxHubController, lorimat::LMController)

BoxHubController::BoxHubController(const BoxHub& hub) : hub_(hub) {}

// Loading and unloading both walk this list, so a file added here is covered on both sides. The
// first group depends on the season; the second is common to all seasons.
std::vector<std::string> BoxHubController::texturesOf(const std::string& season) {
    std::vector<std::string> names;
    const std::string folder = "box/season/" + season + "/";
    for (const char* file : {"bg1.png", "bg2.png", "bird1.png", "bird2.png", "panda1.png", "panda2.png", "panda3.png",
                             "panda4.png", "panda5.png", "car1.png", "car2.png", "car3.png", "car4.png", "guide.png"})
        names.push_back(folder + file);
    for (const char* name :
         {"box/guidepost.plist", "box/guidepost2.plist", "box/current_type_tip.png", "box/countLabel.plist",
          "box/logo_frame.png", "box/about.png", "box/download_all2.png", "box/share.png", "box/plumcart.png"})
        names.push_back(name);
    return names;
}

const std::vector<std::string>& BoxHubController::effects() {
    static const std::vector<std::string> names{"box_music/raw/box_click", "box_music/raw/box_bird",
                                                "box_music/raw/box_pomo"};
    return names;
}

void BoxHubController::onEnter() {
    lorimat::LMController::onEnter();
    if (lorimat::LMView* view = getView()) view->getTouchParent()->setEnabled(true);
}

void BoxHubController::onPreLoad() {
    // A start of -1 means that no touch is under way; touchMoved ignores moves in that state.
    swipeStartX_ = -1;
    // Must come before View() and startup(), which read sizes and positions from these values.
    lorimat::LMValue::getInstance()->load("box-value.xml");
    // Kept for the build and the unload: the advertisement check may store another season meanwhile.
    season_ = BoxUtil::getSeasonName();
    for (const std::string& name : texturesOf(season_))
        lorimat::LMTexture::load(name, true);
    for (const std::string& name : effects())
        lorimat::LMSound::getInstance()->loadEffect(name);
}

lorimat::LMView* BoxHubController::View() {
    lorimat::LMLayer* layer = lorimat::LMLayer::create(true);
    layer->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255),
                                               static_cast<float>(lorimat::LMValue::getInt("BaseWidth")),
                                               static_cast<float>(lorimat::LMValue::getInt("BaseHeight"))));
    layer->setTouchDelegate(this);
    layer->setLayerTouchPriority(1);
    return layer;
}

void BoxHubController::startup() {
    lorimat::LMSound* sound = lorimat::LMSound::getInstance();
    sound->normalBgm();
    sound->normalEffect();
    sound->playBgm("box_music/raw/box_bg", true);
    // The list cache is left alone while the update worker may be changing the app database.
    if (!BoxDBModel::boxUpdating) BoxDBModel::updateAppList();
    // checkAppUpdate tests the same flags again; asking here avoids building a model that would do
    // nothing.
    if (!BoxDBModel::boxUpdated && !BoxDBModel::boxUpdating) (new BoxCheckAppModel)->checkAppUpdate();

    BoxHubModel* model = createModel();
    // createModel returns an autoreleased object, so this reference holds it until the scene is
    // built.
    model->retain();
    // Has to precede the add calls, which put their nodes into this view.
    model->setHubView(getView());
    const std::string& season = season_;
    model->addBg(season);
    // The running app's own category decides which post gets the tip and which list is shown
    // first.
    int type = BoxDBModel::getAppType(lorimat::LMLocalize::PackageName);
    model->addGuidePost(type);
    model->showNotInstallIcon();
    model->addGoImage();
    model->addCar(season);
    model->addPandaAndBird(season);
    model->addAppScrollerLayer(type);
    model->addAboutBtn();
    model->addDownloadAllBtn();
    model->addplumCart();
    model->release();
}

void BoxHubController::onResUnload() {
    // Uses the remembered season, because asking for the current one could name textures that were
    // never loaded and leave the loaded ones behind.
    for (const std::string& name : texturesOf(season_))
        lorimat::LMTexture::unload(name, true);
    for (const std::string& name : effects())
        lorimat::LMSound::getInstance()->unloadEffect(name);
}

bool BoxHubController::touchBegan(const engine::Point& point) {
    swiped_ = false;
    swipeStartX_ = point.x;
    return true;
}

void BoxHubController::touchMoved(const engine::Point& point) {
    const int threshold = lorimat::LMValue::getInt("BaseWidth") / 10;
    // With a BaseWidth of 1280 the threshold is 128: from a start at 600, moving to 728 is no
    // swipe yet, but 729 or 471 is. The mark stays set for the rest of the touch, even if the
    // finger returns.
    if (std::fabs(point.x - swipeStartX_) > static_cast<float>(threshold) && swipeStartX_ > 0) swiped_ = true;
}

void BoxHubController::touchEnded(const engine::Point& point) {
    if (swiped_) {
        lorimat::LMSystemUtil::sendTDMsg("Flip_NextStation");
        if (lorimat::LMView* view = getView())
            if (auto* next = dynamic_cast<BoxGuidePost*>(view->getChildByTag(BoxTag::POST_NEXT)))
                next->touchEnded(point);
    }
    swipeStartX_ = -1;
}
