/*
 * Two nodes share this class and are told apart by tag: the broom passes on a single tap, while
 * the panda either greets or follows the finger. The user default "vvClick", which the model sets,
 * picks between those two. During a drag each move first sweeps rubbish, then keeps the sweep
 * animation going.
 */
#include "game/lessons/NewOld/BesomSprite.h"

#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMValue.h"
#include "game/lessons/NewOld/NewOldModel.h"

BesomSprite::BesomSprite(const std::string& image, const engine::Point& position, int tag, NewOldModel* model)
    : LMSprite(image, position, tag), model_(model) {}

BesomSprite::BesomSprite(const std::string& image, const engine::Point& position, NewOldModel* model)
    : LMSprite(image, position), model_(model) {}

bool BesomSprite::touchBegan(const engine::Point& point) {
    if (!model_) return false;
    if (getTag() != NewOldModel::kPandaTag) {
        model_->besomEvent(this);
        return false;
    }
    if (lorimat::LMSharePre::getBool("vvClick")) {
        model_->clickPanda(this);
        return false;
    }
    // Lifted over the scene for the drag; the model puts the order back to 0 when a path starts or
    // ends.
    setZOrder(99);
    return true;
}

void BesomSprite::touchMoved(const engine::Point& point) {
    if (getTag() != NewOldModel::kPandaTag || !model_) return;
    setPosition(point.x, point.y + lorimat::LMValue::getFloat("no.myPandaPos"));
    model_->checkRubish(this);
    model_->pandaCleanRubbish(this);
}

void BesomSprite::touchEnded(const engine::Point& point) {
    if (getTag() == NewOldModel::kPandaTag && model_) model_->checkCount(this);
}

void BesomSprite::touchCancle(const engine::Point& point) {
    if (getTag() == NewOldModel::kPandaTag && model_) model_->stopSweep(this);
}
