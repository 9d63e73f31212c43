/*
 * Sorts one touch into a drag, a first tap or a bite, using a click flag in the user defaults plus
 * the food's own moved and ready flags.
 */
#include "game/lessons/WidthNarrow/FoodSprite.h"

#include "framework/Util/LMSharePre.h"
#include "game/lessons/WidthNarrow/WidthNarrowModel.h"

using lorimat::LMSharePre;

namespace {
const char* const kClickMove = "wnClickMove";
} // namespace

FoodSprite::FoodSprite(const std::string& image, const engine::Point& position, int tag, WidthNarrowModel* model)
    : LMSprite(image, position, tag), model_(model) {}

FoodSprite::FoodSprite(const std::string& image, const engine::Point& position, WidthNarrowModel* model)
    : LMSprite(image, position), model_(model) {}

bool FoodSprite::touchBegan(const engine::Point& point) {
    LMSharePre::setBool(kClickMove, false);
    if (model_) model_->buttonSound();
    return true;
}

// Once the food is forward, finger movement is ignored, so such a touch ends as a tap.
void FoodSprite::touchMoved(const engine::Point& point) {
    if (moved_) return;
    LMSharePre::setBool(kClickMove, true);
    if (model_) model_->moveFood(this, point);
}

// A tap while the food still slides forward does nothing: moved is set, ready not yet.
void FoodSprite::touchEnded(const engine::Point& point) {
    if (!model_) return;
    if (LMSharePre::getBool(kClickMove)) {
        model_->endFood(this);
    } else if (!moved_) {
        model_->perPrepare(this);
    } else if (ready_) {
        model_->showManner(this);
    }
}
