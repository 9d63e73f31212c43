/*
 * Drains SDL's event queue and passes mouse, key and focus events to the driver as touches, key
 * presses and background changes. poll feeds each event to handle, which keeps the press state
 * between calls so that touch downs, moves and ups stay paired. Mouse positions go through toFrame
 * first.
 */
#include "desktop/WindowInput.h"

#include "engine/director/Application.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/SdlWindowContext.h"

#include "framework/jni/CallNative.h"

#include <cassert>

namespace desktop {

WindowInput::WindowInput(engine::SdlWindowContext& window, engine::HeadlessDriver& driver)
    : sdl_(*engine::SdlLibrary::get()), window_(window), driver_(driver) {}

bool WindowInput::poll() {
    SDL_Event event;
    while (sdl_.SDL_PollEvent(&event))
        handle(event);
    return open_;
}

void WindowInput::toFrame(int x, int y, float& fx, float& fy) const {
    int w = 1, h = 1;
    sdl_.SDL_GetWindowSize(window_.window(), &w, &h);
    // An 800-wide window over a 1600-wide frame maps x 200 to 400. A size of 0 is replaced by 1 to
    // avoid dividing by zero.
    fx = static_cast<float>(x) * window_.width() / (w > 0 ? w : 1);
    fy = static_cast<float>(y) * window_.height() / (h > 0 ? h : 1);
}

void WindowInput::pause(bool paused) {
    // Repeated focus events of the same kind change nothing, so the app is not paused or resumed
    // twice in a row.
    if (paused == paused_) return;
    paused_ = paused;
    setInBackground(driver_, paused);
}

void WindowInput::setInBackground(engine::HeadlessDriver& driver, bool background) {
    assert(engine::Application::getInstance() && "the app is launched before the window's input runs");
    // Where assert is compiled out, a call before launch does nothing.
    if (!engine::Application::getInstance()) return;
    if (background) {
        Java_com_vantel_jni_CallNative_GamePause(nullptr, nullptr);
        driver.enterBackground();
    } else {
        driver.enterForeground();
        Java_com_vantel_jni_CallNative_GameResume(nullptr, nullptr);
    }
}

void WindowInput::handle(const SDL_Event& event) {
    float x = 0, y = 0;
    float cx = window_.width() / 2.0f, cy = window_.height() / 2.0f;
    switch (event.type) {
    case SDL_QUIT:
        open_ = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
        toFrame(event.button.x, event.button.y, x, y);
        pressed_ = true;
        // Read once at the press, so letting go of Ctrl midway does not leave touch 1 without its
        // up.
        pinch_ = (sdl_.SDL_GetModState() & KMOD_CTRL) != 0;
        driver_.touchDown(0, x, y);
        // Mirrors through the centre: in a 1600-wide frame, x 500 puts touch 1 at 1600 - 500 =
        // 1100.
        if (pinch_) driver_.touchDown(1, 2 * cx - x, 2 * cy - y);
        break;
    case SDL_MOUSEMOTION:
        if (!pressed_) break;
        toFrame(event.motion.x, event.motion.y, x, y);
        driver_.touchMove(0, x, y);
        if (pinch_) driver_.touchMove(1, 2 * cx - x, 2 * cy - y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
        toFrame(event.button.x, event.button.y, x, y);
        pressed_ = false;
        driver_.touchUp(0, x, y);
        if (pinch_) driver_.touchUp(1, 2 * cx - x, 2 * cy - y);
        pinch_ = false;
        break;
    case SDL_KEYDOWN:
        // Holding a key down sends repeats; only the first press counts.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
            event.key.keysym.sym == SDLK_AC_BACK)
            driver_.pressBack();
        else if (event.key.keysym.sym == SDLK_m || event.key.keysym.sym == SDLK_MENU)
            driver_.pressMenu();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pause(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) pause(false);
        break;
    default:
        break;
    }
}

} // namespace desktop
