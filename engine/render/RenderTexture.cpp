/*
 * Holds a picture in a texture and draws into it through a framebuffer attached to that texture.
 * begin saves the renderer's target and switches to the framebuffer, and end puts the saved target
 * back, so the two must come in pairs. The framebuffer is made on first need and belongs to one
 * renderer, recognised by its generation; under a later renderer ensureFramebuffer makes a new
 * one. draw shows the picture as a single quad, and newImage reads it back.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/GLContext.h"
#include "engine/render/Quads.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

#include <GLES2/gl2.h>

#include <cassert>
#include <vector>

namespace engine {

RenderTexture* RenderTexture::create(float widthPoints, float heightPoints) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(widthPoints, heightPoints)) {
        // release() runs the destructor, which copes with a texture_ that was never made or whose
        // initialisation failed.
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool RenderTexture::initWithSize(float widthPoints, float heightPoints) {
    float scale = contentScaleFactor();
    // Fractions of a pixel are cut off: 33.3 points at scale 2 give 66 pixels, while the content
    // size stays 33.3 points.
    pixelsWide_ = static_cast<int>(widthPoints * scale);
    pixelsHigh_ = static_cast<int>(heightPoints * scale);
    // The upper limit also bounds the buffer below to 8192 x 8192 x 4 bytes, 256 MiB.
    if (pixelsWide_ <= 0 || pixelsHigh_ <= 0 || pixelsWide_ > 8192 || pixelsHigh_ > 8192) {
        log("RENDER: [render texture] bad size %.1f x %.1f points", widthPoints, heightPoints);
        return false;
    }
    std::vector<unsigned char> transparent(static_cast<size_t>(pixelsWide_) * pixelsHigh_ * 4, 0);
    texture_ = new Texture2D();
    if (!texture_->initWithData(transparent.data(), pixelsWide_, pixelsHigh_, true)) return false;
    texture_->setPath("render texture");
    setContentSize(Size(widthPoints, heightPoints));
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

RenderTexture::~RenderTexture() {
    assert(!begun_ && "render texture destroyed between begin and end");
    Renderer* renderer = Renderer::current();
    if (begun_ && renderer) renderer->restoreTarget(saved_);
    // A framebuffer name means something only to the renderer that made it. Under another
    // generation the same number may belong to a different framebuffer, so it is then left alone.
    if (framebuffer_ && renderer && renderer->generation() == framebufferRenderer_ && renderer->context().makeCurrent())
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) texture_->release();
}

bool RenderTexture::ensureFramebuffer() {
    Renderer* renderer = Renderer::current();
    if (!renderer) return false;
    if (framebuffer_ && framebufferRenderer_ == renderer->generation()) return true;
    // Fetched before any framebuffer is bound, because this may upload the texture and flush quads
    // that belong to the target in force.
    unsigned int handle = renderer->textureHandle(texture_);
    if (!handle) return false;
    GLuint framebuffer = 0;
    // The binds below go round setTarget, so the renderer's own record does not change and its
    // queue is not drawn. That holds only because the previous framebuffer is bound again before
    // returning.
    Renderer::Target previous = renderer->currentTarget();
    LM_GL(glGenFramebuffers(1, &framebuffer));
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer));
    LM_GL(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0));
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    LM_GL(glBindFramebuffer(GL_FRAMEBUFFER, previous.framebuffer));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RENDER: [render texture %d x %d] framebuffer incomplete (0x%04x)", pixelsWide_, pixelsHigh_, status);
        // The members are still untouched here, so the next call tries again.
        glDeleteFramebuffers(1, &framebuffer);
        return false;
    }
    framebuffer_ = framebuffer;
    framebufferRenderer_ = renderer->generation();
    return true;
}

void RenderTexture::begin() {
    assert(!begun_ && "render texture begun twice");
    if (begun_) return;
    // Set even when no framebuffer can be had, so end() is owed after every begin().
    begun_ = true;
    if (!ensureFramebuffer()) return;
    Renderer* renderer = Renderer::current();
    // Must come before setTarget, which overwrites the renderer's target. Each picture keeps its
    // own saved target, so one may be begun inside another if they end in reverse order.
    saved_ = renderer->currentTarget();
    renderer->setTarget(framebuffer_, pixelsWide_, pixelsHigh_, getContentSize());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (framebuffer_ && Renderer::current()) Renderer::current()->clear(Color4F(r, g, b, a));
}

void RenderTexture::end() {
    assert(begun_ && "render texture ended without begin");
    if (!begun_) return;
    begun_ = false;
    Renderer* renderer = Renderer::current();
    // If the renderer was replaced since begin(), the saved target names a framebuffer of the old
    // one and must not be bound.
    if (!renderer || !framebuffer_ || framebufferRenderer_ != renderer->generation()) return;
    renderer->restoreTarget(saved_);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (begun_) {
        // Quads queued so far are flushed by the renderer's clear and then wiped; what is drawn
        // later stays.
        if (framebuffer_ && Renderer::current()) Renderer::current()->clear(Color4F(r, g, b, a));
        return;
    }
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    assert(begun_ && "drawNode outside begin/end");
    Renderer* renderer = Renderer::current();
    if (!node || !begun_ || !renderer || !framebuffer_) return;
    // The identity stands in for the parent's transform, so ancestors of the node have no
    // influence.
    node->visit(*renderer, AffineTransform::identity());
}

Image* RenderTexture::newImage() {
    std::vector<uint8_t> rgba;
    Renderer* renderer = Renderer::current();
    if (renderer && framebuffer_ && framebufferRenderer_ == renderer->generation()) {
        Renderer::Target previous = renderer->currentTarget();
        // readPixels reads from the bound framebuffer. Switching also flushes, so between begin()
        // and end() the quads still queued for this picture are in the image.
        renderer->setTarget(framebuffer_, pixelsWide_, pixelsHigh_, getContentSize());
        bool ok = renderer->readPixels(0, 0, pixelsWide_, pixelsHigh_, rgba);
        renderer->restoreTarget(previous);
        if (!ok) {
            log("RENDER: [render texture %d x %d] cannot read its pixels", pixelsWide_, pixelsHigh_);
            return nullptr;
        }
    } else {
        // Never drawn into under a renderer: the picture is what the texture holds.
        rgba = texture_->getPixels();
    }
    auto* image = new Image();
    if (!image->initWithRawData(rgba.data(), pixelsWide_, pixelsHigh_, true)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) {
    Image* image = newImage();
    bool ok = image && image->saveToFile(path);
    if (image) image->release();
    if (!ok) log("RENDER: [render texture] cannot save %s", path.c_str());
    return ok;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A picture drawn into itself would read and write one framebuffer.
    if (begun_ || !ensureFramebuffer()) return;
    // The flip gives the bottom corners v = 0 and the top corners v = 1, which puts framebuffer
    // row 0 at the bottom of the quad.
    TextureArea area;
    area.rectInPixels = Rect(0, 0, static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
    area.textureSizeInPixels = Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
    // Framebuffer rows run bottom-up.
    area.flipY = true;
    const Size& size = getContentSize();
    // The picture counts as premultiplied, so opacity scales the colour as well: white at opacity
    // 128 becomes 128 in all four channels.
    Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity(), true);
    renderer.drawQuad(texture_, BlendFunc::ALPHA_PREMULTIPLIED,
                      makeTexturedQuad(nodeToWorld, Rect(0, 0, size.width, size.height), area, color));
}

} // namespace engine
