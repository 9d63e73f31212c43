/*
 * Ties lesson number 5 to its pictures and its model; ThickThinModel passes the same 5 to its own
 * base class.
 */
#include "game/lessons/ThickThin/ThickThinController.h"

#include "game/lessons/ThickThin/ThickThinModel.h"

LM_CLASS_DEFINE(ThickThinController, lorimat::LMController)

ThickThinController::ThickThinController() : LessonController(5) {}

// Pictures the model names by number are listed one by one: it swaps light1.png and light2.png as
// the lamp is touched, and draws a flake's number between 1 and the "snowType" setting, while the
// snow pictures here go up to 3.
std::vector<std::string> ThickThinController::textures() const {
    return {"thickThinScene/velovelo.plist",
            "thickThinScene/quilt1.png",
            "thickThinScene/quilt2.png",
            "thickThinScene/quiltx1.png",
            "thickThinScene/quiltx2.png",
            "thickThinScene/quilt.plist",
            "ply1.png",
            "ply2.png",
            "thickThinScene/assistant1.png",
            "thickThinScene/assistant2.png",
            "thickThinScene/snow1.png",
            "thickThinScene/snow2.png",
            "thickThinScene/snow3.png",
            "thickThinScene/light1.png",
            "thickThinScene/light2.png",
            "thickThinScene/meng.png",
            "thickThinScene/ceng.png",
            "thickThinScene/kuang.png",
            "thickThinScene/thickThinBg.png",
            "button/btn_restart.png",
            "button/btn_home.png"};
}

lorimat::LMMediator* ThickThinController::createModel() {
    return new ThickThinModel(getView());
}
