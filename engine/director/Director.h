#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/Touch.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class ActionManager;
class FrameRenderer;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD };

/// Runs the scenes and the frame loop. Engine thread only.
///
/// One frame (runFrame) does, in this fixed order:
///   1. the scene switch asked for since the last frame (run, replace, push, pop, end): the outgoing scene
///      exits (and is cleaned up unless it stays under a pushed scene), then the incoming one enters and gets
///      onEnterTransitionDidFinish. A switch to a transition scene leaves the outgoing scene to the transition;
///   2. unless paused: the actions, then the per-frame update callbacks, then the timed callbacks;
///   3. the touch and key events queued since the last frame, in the order they came;
///   4. drawing, through the renderer when one is set;
///   5. the autorelease pool drain.
/// So a switch asked for anywhere in frame N shows from frame N+1, and the outgoing scene still draws in frame N.
/// While the animation is stopped, runFrame only runs the work of runOnEngineThread (events stay queued).
class Director {
public:
    static Director* getInstance();

    // Scenes. The director retains the scenes on its stack and the running scene.
    /// The first scene; refused (one log line) when a scene already runs or waits.
    void runWithScene(Scene* scene);
    /// Replaces the top of the stack; the outgoing scene is cleaned up.
    void replaceScene(Scene* scene);
    /// Puts the scene over the running one, which exits without cleanup.
    void pushScene(Scene* scene);
    /// Back to the scene under the top; with only one scene, ends as end() does.
    void popScene();
    /// The running scene exits and is cleaned up; nothing runs afterwards.
    void end();
    /// The scene that entered last (a transition scene while one runs); null before the first frame.
    Scene* getRunningScene() const { return running_; }
    size_t getSceneCount() const { return stack_.size(); }
    /// True while the outgoing scene will be cleaned up at the switch.
    bool isSendCleanupToScene() const { return sendCleanup_; }

    /// Stops the actions and scheduled callbacks; drawing and events go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// No frames run while the animation is stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Seconds per frame wanted from the platform's loop.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    /// Texture pixels per design point.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    /// Not owned; the shared view normally (GLView::getInstance()).
    void setOpenGLView(GLView* view) { view_ = view; }
    GLView* getOpenGLView() const { return view_; }
    /// Design size in points (the frame size without a design size; 0 x 0 without a view).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    /// Window pixels (origin top-left) to design points (origin bottom-left), and back.
    Point convertToGL(const Point& windowPixel) const;
    Point convertToUI(const Point& designPoint) const;

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

    /// Borrowed: must outlive its use here (set null to stop drawing).
    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    FrameRenderer* getRenderer() const { return renderer_; }
    /// Set by the renderer for the frame drawn; 0 when nothing was drawn.
    void setDrawCallCount(unsigned count) { drawCalls_ = count; }
    unsigned getDrawCallCount() const { return drawCalls_; }

    /// Input for the next frame's event phase. `view` in window pixels (origin top-left), `location` in design
    /// points.
    void queueTouch(TouchPhase phase, int id, const Point& view, const Point& location);
    void queueKey(KeyCode key);
    size_t queuedEventCount() const { return events_.size(); }

    /// Runs the function on the engine thread at the start of the next frame (paused or not, and also while the
    /// animation is stopped). Safe from any thread.
    void runOnEngineThread(std::function<void()> function);

    /// One frame of `dt` seconds.
    void runFrame(float dt);
    unsigned long getTotalFrames() const { return frames_; }
    /// Seconds of the last frame.
    float getDeltaTime() const { return deltaTime_; }
    /// Seconds of all frames run.
    double getTotalTime() const { return totalTime_; }

    /// Ends every scene at once (exit and cleanup), drops all schedules, actions, delegates and queued events,
    /// drains the pool and restores every setting. For hosts and tests.
    void reset();

private:
    Director();
    ~Director();
    void applySceneSwitch();
    void dispatchEvents();
    /// The top of the stack becomes the running scene at the next frame; `cleanup` for the outgoing one.
    void switchAtNextFrame(bool cleanup);

    struct Event {
        bool isKey;
        TouchPhase phase;
        int id;
        Point view, location;
        KeyCode key;
    };

    std::mutex queuedMutex_;
    std::vector<std::function<void()>> queued_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::vector<Scene*> stack_;
    Scene* running_ = nullptr;
    bool switchPending_ = false;
    bool sendCleanup_ = true;
    bool paused_ = false;
    bool animating_ = true;
    double animationInterval_ = 1.0 / 60;
    float contentScaleFactor_ = 1;
    Projection projection_ = Projection::ThreeD;
    bool displayStats_ = false;
    GLView* view_ = nullptr;
    FrameRenderer* renderer_ = nullptr;
    unsigned drawCalls_ = 0;
    std::vector<Event> events_;
    unsigned long frames_ = 0;
    float deltaTime_ = 0;
    double totalTime_ = 0;
};

} // namespace engine
