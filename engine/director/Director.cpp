/*
 * Switches scenes and drives the frames. Scene requests change the stack at once but only mark the
 * switch; the next animated frame compares the top of the stack with the running scene and makes
 * the exit and enter calls. The stack and the running pointer hold separate references, which
 * keeps the outgoing scene alive until that switch. Work from other threads comes in through a
 * mutex-guarded queue, which a frame empties before anything else.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/FrameRenderer.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: scenes may outlive static destructors of other files.
    static Director* director = new Director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()), keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {}

Director::~Director() = default;

void Director::switchAtNextFrame(bool cleanup) {
    switchPending_ = true;
    sendCleanup_ = cleanup;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // After end() the stack is empty but running_ stays set until the switch, so a new first scene
    // is still refused in that frame.
    if (running_ || !stack_.empty()) {
        log("DIRECTOR: runWithScene refused: a scene is already running");
        return;
    }
    pushScene(scene);
    sendCleanup_ = true;
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        // pushScene turned cleanup off. After end() in the same frame the old scene is still
        // running, and it must be cleaned up at the switch.
        sendCleanup_ = true;
        return;
    }
    // Retained before the release below, so replacing the top scene with itself cannot destroy it.
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    switchAtNextFrame(true);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    stack_.push_back(scene);
    switchAtNextFrame(false);
}

void Director::popScene() {
    if (stack_.empty()) return;
    if (stack_.size() == 1) {
        end();
        return;
    }
    // Drops the stack's reference only; a scene that is running lives on through running_ until
    // the switch.
    stack_.back()->release();
    stack_.pop_back();
    switchAtNextFrame(true);
}

void Director::end() {
    for (Scene* scene : stack_)
        scene->release();
    stack_.clear();
    switchAtNextFrame(true);
}

void Director::applySceneSwitch() {
    switchPending_ = false;
    Scene* next = stack_.empty() ? nullptr : stack_.back();
    // Only the final top counts: a push and a pop within one frame leave the running scene
    // untouched, without exit or enter calls.
    if (next == running_) return;
    Scene* old = running_;
    auto* oldTransition = dynamic_cast<TransitionScene*>(old);
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    // A transition takes over its outgoing scene; any other switch exits the running scene here.
    if (old && !(nextTransition && nextTransition->getOutScene() == old)) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (sendCleanup_) old->cleanup();
    }
    running_ = next;
    if (next) next->retain();
    // The incoming scene of a finished transition has entered already; the transition's exit finished it.
    if (next && !(oldTransition && oldTransition->getInScene() == next && oldTransition->isFinished())) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    // Released last, as this may destroy the scene, and oldTransition, the same object, is still
    // read above.
    if (old) old->release();
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::setContentScaleFactor(float factor) {
    if (factor <= 0) {
        log("DIRECTOR: content scale factor %f refused", factor);
        return;
    }
    contentScaleFactor_ = factor;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size();
}

Size Director::getWinSizeInPixels() const {
    Size size = getWinSize();
    // 480 x 320 points at a factor of 2 give 960 x 640 pixels.
    return {size.width * contentScaleFactor_, size.height * contentScaleFactor_};
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size();
}
Point Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Point();
}
Point Director::convertToGL(const Point& windowPixel) const {
    return view_ ? view_->windowToDesign(windowPixel) : windowPixel;
}
Point Director::convertToUI(const Point& designPoint) const {
    return view_ ? view_->designToWindow(designPoint) : designPoint;
}

void Director::queueTouch(TouchPhase phase, int id, const Point& view, const Point& location) {
    // The key is a filler: dispatchEvents reads it only when isKey is true.
    events_.push_back(Event{false, phase, id, view, location, KeyCode::Back});
}

void Director::queueKey(KeyCode key) {
    events_.push_back(Event{true, TouchPhase::Began, 0, {}, {}, key});
}

void Director::dispatchEvents() {
    // Events queued by the handlers themselves wait for the next frame.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) {
        if (event.isKey) {
            keypadDispatcher_->dispatchKey(event.key);
        } else {
            touchDispatcher_->handleTouch(event.phase, event.id, event.view, event.location);
        }
    }
}

void Director::runOnEngineThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(queuedMutex_);
    queued_.push_back(std::move(function));
}

void Director::runFrame(float dt) {
    // Work handed over from other threads runs even while the animation is stopped (the app in the
    // background), so a release asked for then does not wait for, and undo, a later launch.
    std::vector<std::function<void()>> queued;
    {
        // The functions run after the lock is gone, so one may call runOnEngineThread itself; that
        // work waits for the next frame.
        std::lock_guard<std::mutex> lock(queuedMutex_);
        queued.swap(queued_);
    }
    for (auto& function : queued)
        function();
    // Tested after the queued work, so a function that starts the animation gets a full frame in
    // this same call.
    if (!animating_) {
        // The drain at the end of the frame is not reached here, so what the functions
        // autoreleased is freed now.
        if (!queued.empty()) AutoreleasePool::getInstance()->drain();
        return;
    }
    ++frames_;
    deltaTime_ = dt;
    // Frame count and total time advance while paused too; only the actions and the scheduler
    // stand still.
    totalTime_ += dt;
    if (switchPending_) applySceneSwitch();
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    dispatchEvents();
    // Zeroed before drawing, so the last frame's count does not linger when no renderer is set.
    drawCalls_ = 0;
    if (renderer_) renderer_->renderFrame(*this, running_);
    AutoreleasePool::getInstance()->drain();
}

void Director::reset() {
    {
        std::lock_guard<std::mutex> lock(queuedMutex_);
        queued_.clear();
    }
    // The local takes over the reference of running_, so the scene outlives its own exit calls and
    // is released further down.
    Scene* running = running_;
    running_ = nullptr;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
    }
    std::vector<Scene*> stack;
    // Swapped out first, so a cleanup callback that changes the stack does not alter the vector
    // being walked.
    stack.swap(stack_);
    for (Scene* scene : stack) {
        // The running scene was cleaned up above. The others are not running, so they get cleanup
        // without exit calls.
        if (scene != running) scene->cleanup();
        scene->release();
    }
    if (running) running->release();
    // Cleared only after the scene callbacks, which may themselves have asked for a switch, queued
    // input or scheduled something.
    switchPending_ = false;
    sendCleanup_ = true;
    events_.clear();
    touchDispatcher_->clear();
    keypadDispatcher_->removeAllDelegates();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::getInstance()->drain();
    paused_ = false;
    animating_ = true;
    animationInterval_ = 1.0 / 60;
    contentScaleFactor_ = 1;
    projection_ = Projection::ThreeD;
    displayStats_ = false;
    view_ = nullptr;
    renderer_ = nullptr;
    drawCalls_ = 0;
    frames_ = 0;
    deltaTime_ = 0;
    totalTime_ = 0;
}

} // namespace engine
