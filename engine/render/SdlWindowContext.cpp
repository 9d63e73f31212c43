/*
 * Opens an SDL window with a GL ES context and holds both until destruction. SDL is reached
 * through the function table that SdlLibrary hands out. The steps in create have a fixed order,
 * and once video has started the half-built object owns the cleanup, so a later failure only has
 * to return null.
 */
#include "engine/render/SdlWindowContext.h"

#include "engine/base/Log.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

std::unique_ptr<SdlWindowContext> SdlWindowContext::create(const std::string& title, int width, int height) {
    const SdlLibrary* sdl = SdlLibrary::get();
    if (!sdl) return nullptr;
    // GL ES through EGL on X11 too, so the same GL ES library serves both contexts.
    sdl->SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("SDL: [window] no video: %s", sdl->SDL_GetError());
        return nullptr;
    }
    // These must be set before the window is created, as SDL picks its pixel format from them.
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    sdl->SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    sdl->SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    sdl->SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    sdl->SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    std::unique_ptr<SdlWindowContext> self(new SdlWindowContext(*sdl));
    self->window_ = sdl->SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!self->window_) {
        log("SDL: [window] cannot open a %d x %d window: %s", width, height, sdl->SDL_GetError());
        return nullptr;
    }
    // SDL makes the new context current too, which setting the swap interval below relies on.
    self->context_ = sdl->SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        log("SDL: [window] no GL ES 2.0 context: %s", sdl->SDL_GetError());
        return nullptr;
    }
    // In a window, swaps wait for the display.
    sdl->SDL_GL_SetSwapInterval(1);
    return self;
}

// Reverse of creation, skipping what was never made; the quit pairs with the successful init in
// create.
SdlWindowContext::~SdlWindowContext() {
    if (context_) sdl_.SDL_GL_DeleteContext(context_);
    if (window_) sdl_.SDL_DestroyWindow(window_);
    sdl_.SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowContext::makeCurrent() {
    if (sdl_.SDL_GL_MakeCurrent(window_, context_) != 0) {
        log("SDL: [window] cannot make the context current: %s", sdl_.SDL_GetError());
        return false;
    }
    return true;
}

void SdlWindowContext::present() {
    sdl_.SDL_GL_SwapWindow(window_);
}

// Asked anew on each call, so a resize shows: a window 800 wide at scale 2 gives 1600.
int SdlWindowContext::width() const {
    int w = 0, h = 0;
    sdl_.SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindowContext::height() const {
    int w = 0, h = 0;
    sdl_.SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

} // namespace engine
