#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/Touch.h"

namespace engine {

class Application;

/// Drives the director without a window, one fixed step a frame, fully deterministic. Engine thread only.
///
/// Construction resets the director, gives the shared GLView the frame size (the design size follows it until
/// someone sets one) and hands the view to the director; destruction resets the director again.
/// Events injected between frames are dispatched in the next frame's event phase, in the order injected.
/// Window coordinates are pixels with the origin top-left, as a touch screen reports them; design coordinates
/// are points with the origin bottom-left, as nodes use them.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Size frameSize = Size(1024, 768), float step = 1.0f / 60);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    /// Seconds per frame.
    void setStep(float seconds) { step_ = seconds; }
    float getStep() const { return step_; }

    /// Runs frames.
    void advance(unsigned frames = 1);
    /// Runs as many whole frames as fit into the seconds (rounded to the nearest frame).
    void advanceTime(float seconds);
    /// Frames run through this driver.
    unsigned long frame() const { return frames_; }

    // Touches in window pixels, origin top-left.
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id, float x, float y);
    /// Down and up of touch 0 at one place, dispatched in the same frame.
    void tap(float x, float y);

    // Touches in design points, origin bottom-left.
    void touchDownAt(int id, const Point& point);
    void touchMoveAt(int id, const Point& point);
    void touchUpAt(int id, const Point& point);
    void touchCancelAt(int id, const Point& point);
    void tapAt(const Point& point);

    void pressKey(KeyCode key);
    void pressBack() { pressKey(KeyCode::Back); }
    void pressMenu() { pressKey(KeyCode::Menu); }

    /// Launches the app as the platform does: app.run(). Answers its result.
    int launch(Application& app);
    /// The platform's background and foreground reports to the current application. At background the
    /// user-default store is written too, as the app may be killed from then on.
    void enterBackground();
    void enterForeground();

private:
    void queueWindow(TouchPhase phase, int id, float x, float y);
    void queueDesign(TouchPhase phase, int id, const Point& point);

    float step_;
    unsigned long frames_ = 0;
};

} // namespace engine
