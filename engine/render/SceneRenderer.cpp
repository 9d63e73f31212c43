/*
 * Draws one frame between the renderer's beginFrame and endFrame, picking the path from the
 * running scene's dynamic type: fade, cross-fade, plain cut or ordinary scene. What is drawn later
 * covers what came before, so the order of visits matters. The cross-fade alone uses an offscreen
 * target, which is kept between frames.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionScene.h"
#include "engine/render/Quads.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <chrono>

namespace engine {

SceneRenderer::SceneRenderer(Renderer& renderer) : renderer_(renderer) {}

SceneRenderer::~SceneRenderer() {
    if (fadeTarget_) fadeTarget_->release();
}

void SceneRenderer::renderFrame(Director& director, Scene* running) {
    auto started = std::chrono::steady_clock::now();
    Size design = director.getWinSize();
    Rect viewport = director.getOpenGLView() ? director.getOpenGLView()->getViewport() : Rect();
    renderer_.beginFrame(design, viewport, clearColor_);
    const AffineTransform identity = AffineTransform::identity();
    // TransitionScene is tested last of the three, since that cast also matches any class derived
    // from it.
    if (auto* fade = dynamic_cast<TransitionFade*>(running)) {
        Scene* shown = fade->isInSceneShown() ? fade->getInScene() : fade->getOutScene();
        if (shown) shown->visit(renderer_, identity);
        Color4B overlay(fade->getColor(), fade->getOverlayOpacity());
        renderer_.drawQuad(
            nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED,
            makeColorQuad(identity, Rect(0, 0, design.width, design.height), overlay, overlay, overlay, overlay));
    } else if (auto* crossFade = dynamic_cast<TransitionCrossFade*>(running)) {
        drawCrossFade(crossFade->getInScene(), crossFade->getOutScene(), crossFade->getOutSceneOpacity());
    } else if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
        // A plain cut: the outgoing scene until the switch.
        Scene* shown = transition->getOutScene() ? transition->getOutScene() : transition->getInScene();
        if (shown) shown->visit(renderer_, identity);
    } else if (running) {
        running->visit(renderer_, identity);
    }
    renderer_.endFrame();
    // Blocks until the GPU has run what endFrame flushed, so it has to precede the clock reading
    // below.
    if (finishEachFrame_) glFinish();
    director.setDrawCallCount(static_cast<unsigned>(renderer_.drawCallsLastFrame()));
    lastDrawMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void SceneRenderer::drawCrossFade(Scene* in, Scene* out, uint8_t outOpacity) {
    const AffineTransform identity = AffineTransform::identity();
    if (in) in->visit(renderer_, identity);
    if (!out || outOpacity == 0) return;
    Size design = Director::getInstance()->getWinSize();
    // A target of the right size is reused. If a new one cannot be made, the pointer is left null:
    // this frame shows the incoming scene alone and the next one tries again.
    if (!fadeTarget_ || fadeTarget_->getContentSize() != design) {
        if (fadeTarget_) fadeTarget_->release();
        fadeTarget_ = RenderTexture::create(design.width, design.height);
        if (!fadeTarget_) return;
        fadeTarget_->retain();
    }
    fadeTarget_->beginWithClear(0, 0, 0, 0);
    // Goes through a texture so that the opacity applies to the finished picture; fading node by
    // node would let overlapping nodes show through one another.
    fadeTarget_->drawNode(out);
    fadeTarget_->end();
    fadeTarget_->setPosition(Point(design.width / 2, design.height / 2));
    fadeTarget_->setOpacity(outOpacity);
    fadeTarget_->visit(renderer_, identity);
}

} // namespace engine
