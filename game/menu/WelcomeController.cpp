/*
 * Prepares and starts the lesson menu. The preload step reads two value files, the background
 * texture and a table of sound effects that also covers the lessons themselves, so effects are
 * loaded here and not lesson by lesson. Startup then builds the carousel model on the controller's
 * view, registers it as a mediator, starts the music and lets the hub code place its return button
 * on the current view. Unloading asks the texture store to drop what is no longer used.
 */
#include "game/menu/WelcomeController.h"

#include "framework/resource/LMSound.h"
#include "framework/resource/LMTexture.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMLayer.h"
#include "game/common/LessonTable.h"
#include "game/menu/WelcomModel.h"
#include "hub/launch/BoxUtil.h"

LM_CLASS_DEFINE(WelcomeController, lorimat::LMController)

// Names without a folder are voices of the current language.
const char* const WelcomeController::kEffects[] = {
    // menu
    "sounds/btn_click.mp3", "sounds/page_scroll.mp3",
    // increase/decrease
    "de_increase.mp3", "increase.mp3", "decrease.mp3", "sounds/in_decrease/daqi.mp3", "sounds/in_decrease/po.mp3",
    "sounds/in_decrease/pumo.mp3",
    // hungry/full
    "full.mp3", "hungry.mp3", "hungry_full.mp3", "sounds/hungry_full/duzie.mp3", "sounds/hungry_full/eat.mp3",
    "sounds/hungry_full/full_happy.mp3", "sounds/hungry_full/hua_huocai.mp3", "sounds/hungry_full/qihuo.mp3",
    "sounds/hungry_full/siwu.mp3",
    // long/short
    "sounds/long.mp3", "sounds/short.mp3", "sounds/long_short.mp3", "sounds/long_short/banan_drown.mp3",
    "sounds/long_short/dianjihouzi.mp3", "sounds/long_short/eat_banana.mp3", "sounds/long_short/mongkey_drown.mp3",
    "sounds/long_short/na.mp3", "sounds/long_short/pa.mp3", "sounds/long_short/rope_seca.mp3",
    "sounds/long_short/swim.mp3", "short.mp3", "long.mp3", "long_short.mp3",
    // new/old
    "sounds/no_magic.mp3", "sounds/no_show.mp3", "sounds/no_hi.mp3", "sounds/no_happy.mp3", "sounds/no_sad.mp3",
    "sounds/no_per.mp3", "sounds/no_open.mp3", "sounds/no_close.mp3", "sounds/no_sao.mp3", "sounds/no_han.mp3",
    "sounds/no_saoSound1.mp3", "sounds/no_saoSound2.mp3", "sounds/no_wear.mp3", "no.mp3", "no1.mp3", "no2.mp3",
    // straight/curve
    "sounds/sc_show.mp3", "sounds/sc_sound1_1.mp3", "sounds/sc_sound1_2.mp3", "sounds/sc_sound2_1.mp3",
    "sounds/sc_sound2_2.mp3", "sounds/sc_sound3_1.mp3", "sounds/sc_sound3_2.mp3", "sounds/sc_draw.mp3", "sc.mp3",
    "sc1.mp3", "sc2.mp3",
    // wide/narrow
    "sounds/wn_door.mp3", "sounds/wn_clock.mp3", "sounds/wn_click.mp3", "sounds/wn_right.mp3", "sounds/wn_wrong.mp3",
    "sounds/wn_food.mp3", "sounds/wn_foodMove.mp3", "sounds/wn_eat.mp3", "wn.mp3", "wn1.mp3", "wn2.mp3",
    // horizontal/vertical
    "sounds/hv_run.mp3", "sounds/hv_kuai.mp3", "sounds/hv_climb.mp3", "sounds/hv_show.mp3", "sounds/hv_catchToy.mp3",
    "sounds/hv_bigPanda.mp3", "sounds/hv_toyli.mp3", "hv.mp3", "hv1.mp3", "hv2.mp3",
    // thick/thin
    "sounds/ply_gai.mp3", "sounds/ply_sleep.mp3", "sounds/ply_dou.mp3", "sounds/play_light.mp3", "ply.mp3", "ply1.mp3",
    "ply2.mp3",
    // magic lamp
    "sounds/ml_san.mp3", "sounds/ml_left.mp3", "sounds/ml_box.mp3", "sounds/ml_clickBox.mp3", "sounds/ml_pandaShow.mp3",
    "sounds/ml_pandaBack.mp3", "ml.mp3", "ml1.mp3", "ml2.mp3"};
// Derived from the table, so a new path needs no second edit. The definition has to stay below the
// table: the header declares the array without a bound, and sizeof works only once the initialiser
// has fixed it.
const int WelcomeController::kEffectCount = sizeof kEffects / sizeof kEffects[0];

void WelcomeController::onPreLoad() {
    lorimat::LMValue::getInstance()->load("buttonValue.xml");
    lorimat::LMValue::getInstance()->load("welcome/welValue.xml");
    lorimat::LMTexture::load("welcomeScene/welBg.png", true);
    // Walks the entire table, the lessons' effects included, so a longer table lengthens the wait
    // before the menu appears.
    for (const char* effect : kEffects)
        lorimat::LMSound::getInstance()->loadEffect(effect);
}

lorimat::LMView* WelcomeController::View() {
    return lorimat::LMLayer::create(true);
}

void WelcomeController::startup() {
    // No delete belongs here: the model is autoreleased by its constructor. It must be handed to
    // addMediator in this same call, before the pool can drop it.
    auto* model = new WelcomModel(getView());
    addMediator("welcomeLayer", model);
    lorimat::LMSound::getInstance()->playBgm("sounds/welBg.mp3", true);
    // Works on the director's current view, not on getView(), and silently adds nothing when there
    // is no current view.
    BoxUtil::addReturnButton();
}

void WelcomeController::onResUnload() {
    lorimat::LMTexture::unloadUnused();
}

// Passes the same argument as getAdSize; change the two together so that layout and size stay a
// pair.
int WelcomeController::getAdLayout() {
    return LessonAd::layout(1);
}

int WelcomeController::getAdSize() {
    return LessonAd::size(1);
}
