/*
 * Runs a job on a detached pthread and finishes it on the engine thread. The constructor schedules
 * a per-frame poll, _callback; the worker runs the job and sets done_, and the next poll then
 * calls back and drops the references. The release store and acquire load on done_ make the
 * worker's writes visible to the callback.
 */
#include "framework/Util/LMThread.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

#include <pthread.h>

namespace lorimat {

LMThread::LMThread(const engine::ObjectSelector& runSelector, const engine::ObjectSelector& callbackSelector)
    : runSelector_(runSelector), callbackSelector_(callbackSelector) {
    // The selectors' objects must outlive the work; they are let go on the engine thread, never the worker.
    if ((runTarget_ = runSelector_.targetRef()) == this) runTarget_ = nullptr;
    if ((callbackTarget_ = callbackSelector_.targetRef()) == this) callbackTarget_ = nullptr;
    if (runTarget_) runTarget_->retain();
    if (callbackTarget_) callbackTarget_->retain();
    // A run target alone also needs the poll, so that its release happens on the engine thread.
    polled_ = callbackSelector_ || runTarget_ || callbackTarget_;
    if (polled_) {
        auto* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->schedule(engine::ScheduleSelector(this, &LMThread::_callback), this, 0, false);
    }
}

LMThread::~LMThread() = default;

int LMThread::start() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    // From here on the work may finish and free this object, so the success path touches no
    // member.
    int error = pthread_create(&thread, &attributes, &LMThread::thread_run, this);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        engine::log("LMThread: cannot start a thread: %d", error);
        if (polled_) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
        releaseTargets();
        release();
    }
    return error;
}

void* LMThread::thread_run(void* arg) {
    static_cast<LMThread*>(arg)->_run();
    return nullptr;
}

void LMThread::_run() {
    run();
    // What the job autoreleased goes with the job.
    engine::AutoreleasePool::getInstance()->drain();
    // Once done is set the engine thread may free this object: read what is needed first.
    bool polled = polled_;
    done_.store(true, std::memory_order_release);
    if (!polled) release();
}

void LMThread::_callback(float /*dt*/) {
    if (!done_.load(std::memory_order_acquire)) return;
    // Comes before release(), which may delete the object while the scheduler still points at it.
    // The callback runs before releaseTargets because that retain keeps its target alive.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    callback();
    releaseTargets();
    release();
}

void LMThread::run() {
    if (runSelector_) runSelector_(this);
}

void LMThread::callback() {
    if (callbackSelector_) callbackSelector_(this);
}

void LMThread::releaseTargets() {
    if (runTarget_) runTarget_->release();
    if (callbackTarget_) callbackTarget_->release();
    runTarget_ = callbackTarget_ = nullptr;
}

} // namespace lorimat
