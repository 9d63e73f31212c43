#pragma once

namespace engine {
class HeadlessDriver;
class SdlWindowContext;
struct SdlLibrary;
} // namespace engine

union SDL_Event;

namespace desktop {

/// Turns the window's input into the engine's: the left mouse button is touch 0; with Ctrl held when it goes
/// down, touch 1 follows the mouse mirrored about the window's centre (a pinch). Escape or Backspace is the
/// back key, M the menu key. Losing the window's focus pauses the app, getting it back resumes it.
class WindowInput {
public:
    /// Borrowed: both must outlive this.
    WindowInput(engine::SdlWindowContext& window, engine::HeadlessDriver& driver);

    /// Handles the events waiting; false once the window was closed.
    bool poll();

    /// What happens when the app goes to the background (true) or comes back, as on the device: the Java side's
    /// GamePause before the background report, its GameResume after the foreground report. Needs a launched app.
    static void setInBackground(engine::HeadlessDriver& driver, bool background);

private:
    void handle(const SDL_Event& event);
    /// Window coordinates to frame pixels (they differ on high-density screens).
    void toFrame(int x, int y, float& fx, float& fy) const;
    void pause(bool paused);

    const engine::SdlLibrary& sdl_;
    engine::SdlWindowContext& window_;
    engine::HeadlessDriver& driver_;
    bool pressed_ = false, pinch_ = false, paused_ = false, open_ = true;
};

} // namespace desktop
