#pragma once

namespace engine {

/// A GL ES 2.0 context and the framebuffer a frame is drawn into.
class GLContext {
public:
    virtual ~GLContext() = default;

    virtual bool makeCurrent() = 0;
    /// Shows the finished frame: swaps a window's buffers; nothing offscreen.
    virtual void present() = 0;
    /// The framebuffer object that holds the frame: 0 for a window, the offscreen target otherwise.
    virtual unsigned int frameFramebuffer() const = 0;
    /// Size of the frame in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// An extension function of the context's driver; null when the context cannot look one up.
    virtual void* procAddress(const char* /*name*/) const { return nullptr; }
};

} // namespace engine
