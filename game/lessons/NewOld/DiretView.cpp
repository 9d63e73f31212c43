#include "game/lessons/NewOld/DiretView.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/textures/TextureCache.h"
#include "framework/Util/LMSharePre.h"
#include "framework/resource/LMValue.h"
#include "framework/view/LMSprite.h"

namespace {
constexpr float kEraserScale = 1.6f;
} // namespace

DiretView::DiretView() {
    const float width = static_cast<float>(lorimat::LMValue::getInt("BaseWidth"));
    const float height = static_cast<float>(lorimat::LMValue::getInt("BaseHeight"));
    renderTexture_ = engine::RenderTexture::create(width, height);
    if (renderTexture_) {
        renderTexture_->retain();
        renderTexture_->setPosition(lorimat::LMValue::getPoint("center"));
        addChild(renderTexture_);
    }

    dirt_ = new lorimat::LMSprite("newOldScene/dirt.png", lorimat::LMValue::getPoint("no.dirPos"));
    dirt_->retain();
    eraser_ = lorimat::LMSprite::create("newOldScene/renderSprite.png", engine::Point());
    if (eraser_) {
        eraser_->retain();
        eraser_->setBlendFunc(engine::BlendFunc{engine::BlendFunc::kZero, engine::BlendFunc::kOneMinusSrcAlpha});
    }

    // Only the dirt goes in now: the eraser is drawn where a finger passes, so the dirt starts whole.
    if (renderTexture_) {
        renderTexture_->begin();
        renderTexture_->drawNode(dirt_);
        renderTexture_->end();
    }

    setTouchPriority(0);
    setSwallowsTouches(false);
}

DiretView::~DiretView() {
    if (renderTexture_) renderTexture_->release();
    dirt_->release();
    if (eraser_) eraser_->release();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void DiretView::onEnter() {
    lorimat::LMView::onEnter();
    // Layer touch on registers the one targeted handler; while it is on, entering again registers it again
    // (and exit removes it), never twice.
    setLayerTouchEnabled(true);
}

bool DiretView::touchBegan(engine::Touch* touch) {
    return true;
}

void DiretView::touchMoved(engine::Touch* touch) {
    if (!lorimat::LMSharePre::getBool("dirtTouch") || !renderTexture_ || !eraser_) return;
    eraser_->setPosition(touch->getLocation());
    eraser_->setScale(kEraserScale);
    renderTexture_->begin();
    renderTexture_->drawNode(eraser_);
    renderTexture_->end();
}

void DiretView::touchEnded(engine::Touch* touch) {}

void DiretView::touchCancelled(engine::Touch* touch) {}
