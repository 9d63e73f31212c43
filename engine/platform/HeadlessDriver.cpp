/*
 * Feeds touches, keys and time steps to the shared Director, which nothing here draws or waits
 * for. Input calls just queue an event; advance() then runs the frames. Window and design touches
 * go through two helpers that fill in both positions, converting the one the caller did not give.
 * Director and GLView are shared, so a second driver alive at the same time would reset them under
 * the first.
 */
#include "engine/platform/HeadlessDriver.h"

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/UserDefault.h"

#include <cmath>

namespace engine {

HeadlessDriver::HeadlessDriver(Size frameSize, float step) : step_(step) {
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::getInstance();
    view->reset();
    // The size is set before the director gets the view, so it receives one that is already sized.
    view->setFrameSize(frameSize.width, frameSize.height);
    director->setOpenGLView(view);
}

HeadlessDriver::~HeadlessDriver() {
    Director::getInstance()->reset();
    GLView::getInstance()->reset();
}

void HeadlessDriver::advance(unsigned frames) {
    Director* director = Director::getInstance();
    for (unsigned i = 0; i < frames; ++i) {
        // step_ is read for each frame, so a setStep() made during a frame counts from the next
        // one.
        director->runFrame(step_);
        ++frames_;
    }
}

void HeadlessDriver::advanceTime(float seconds) {
    // This also keeps a zero step out of the division.
    if (seconds <= 0 || step_ <= 0) return;
    // With a step of 0.25, 1.1 seconds is 4.4 steps and runs 4 frames; 0.1 seconds runs none.
    advance(static_cast<unsigned>(std::lround(seconds / step_)));
}

void HeadlessDriver::queueWindow(TouchPhase phase, int id, float x, float y) {
    Director* director = Director::getInstance();
    Point view(x, y);
    director->queueTouch(phase, id, view, director->convertToGL(view));
}

void HeadlessDriver::queueDesign(TouchPhase phase, int id, const Point& point) {
    Director* director = Director::getInstance();
    // Converted now, so a later change of the design size does not move a touch already queued.
    director->queueTouch(phase, id, director->convertToUI(point), point);
}

void HeadlessDriver::touchDown(int id, float x, float y) {
    queueWindow(TouchPhase::Began, id, x, y);
}
void HeadlessDriver::touchMove(int id, float x, float y) {
    queueWindow(TouchPhase::Moved, id, x, y);
}
void HeadlessDriver::touchUp(int id, float x, float y) {
    queueWindow(TouchPhase::Ended, id, x, y);
}
void HeadlessDriver::touchCancel(int id, float x, float y) {
    queueWindow(TouchPhase::Cancelled, id, x, y);
}
void HeadlessDriver::tap(float x, float y) {
    touchDown(0, x, y);
    touchUp(0, x, y);
}

void HeadlessDriver::touchDownAt(int id, const Point& p) {
    queueDesign(TouchPhase::Began, id, p);
}
void HeadlessDriver::touchMoveAt(int id, const Point& p) {
    queueDesign(TouchPhase::Moved, id, p);
}
void HeadlessDriver::touchUpAt(int id, const Point& p) {
    queueDesign(TouchPhase::Ended, id, p);
}
void HeadlessDriver::touchCancelAt(int id, const Point& p) {
    queueDesign(TouchPhase::Cancelled, id, p);
}
void HeadlessDriver::tapAt(const Point& point) {
    touchDownAt(0, point);
    touchUpAt(0, point);
}

void HeadlessDriver::pressKey(KeyCode key) {
    Director::getInstance()->queueKey(key);
}

int HeadlessDriver::launch(Application& app) {
    return app.run();
}

void HeadlessDriver::enterBackground() {
    // The app goes first, so that settings it stores in its handler are part of the flush.
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
    // The app may be killed any time from now on.
    UserDefault::getInstance()->flush();
}

void HeadlessDriver::enterForeground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

} // namespace engine
