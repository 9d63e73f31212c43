#pragma once

#include "engine/render/GLContext.h"

#include <memory>

namespace engine {

/// GL ES 2.0 without a window: EGL on Mesa's surfaceless platform (no X server), drawing into an RGBA texture
/// framebuffer of the frame size.
class EglOffscreenContext : public GLContext {
public:
    /// Null (logged) when no EGL device can give a GL ES 2.0 context. The context is current on return.
    static std::unique_ptr<EglOffscreenContext> create(int width, int height);
    /// True when create can succeed here; tests skip offscreen rendering otherwise. Cheap after the first call.
    static bool isAvailable();
    ~EglOffscreenContext() override;

    bool makeCurrent() override;
    void present() override {}
    unsigned int frameFramebuffer() const override { return framebuffer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void* procAddress(const char* name) const override;

private:
    EglOffscreenContext() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned int framebuffer_ = 0, colorTexture_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace engine
