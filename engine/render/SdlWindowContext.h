#pragma once

#include "engine/render/GLContext.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct SdlLibrary;

/// A window with a GL ES 2.0 context (SDL2). The window's own framebuffer holds the frame.
class SdlWindowContext : public GLContext {
public:
    /// Null (logged) when no window or no GL ES 2.0 context can be had (SDL2 not loadable among the causes).
    /// Initialises SDL's video.
    static std::unique_ptr<SdlWindowContext> create(const std::string& title, int width, int height);
    ~SdlWindowContext() override;

    bool makeCurrent() override;
    void present() override;
    unsigned int frameFramebuffer() const override { return 0; }
    /// Drawable size in pixels (larger than the window's size on high-density screens).
    int width() const override;
    int height() const override;
    SDL_Window* window() const { return window_; }

private:
    explicit SdlWindowContext(const SdlLibrary& sdl) : sdl_(sdl) {}

    const SdlLibrary& sdl_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
