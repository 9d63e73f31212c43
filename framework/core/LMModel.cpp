/*
 * Gives models a way to put a background sprite on the view that getView answers, which a mediator
 * overrides with its own.
 */
#include "framework/core/LMModel.h"

#include "engine/director/Director.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"
#include "framework/view/LMView.h"

namespace lorimat {

LM_CLASS_DEFINE(LMModel, LMBaseModel)

LMSprite* LMModel::addBackground(const std::string& image, int tag) {
    LMView* view = getView();
    if (!view) {
        engine::log("LMModel: no view for background \"%s\"", image.c_str());
        return nullptr;
    }
    auto* sprite = new LMSprite(image, LMValue::getPoint("center"));
    // A tag of 0 or below leaves the sprite's own tag untouched.
    if (tag > 0) sprite->setTag(tag);
    if (engine::Director::getInstance()->getContentScaleFactor() > 1.0f) sprite->setScale(1.25f);
    view->addChild(sprite);
    return sprite;
}

} // namespace lorimat
