#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "framework/core/LMObject.h"

#include <atomic>

namespace lorimat {

/// A one-shot detached worker thread. The run selector is called on the worker with this thread object
/// as its argument; the callback selector, when given, on the engine thread in the first frame after the
/// run selector has returned.
///
/// Make it with new on the engine thread and call start() at once; start() hands the creator's reference
/// to the thread, so do not touch the object afterwards. The selectors' own objects, when they are engine
/// objects, are retained until the work is over and released on the engine thread. The run selector runs
/// on a worker: it may use only what is safe there (user defaults, files, SQLite, LMNetUtil, atomics, the bridge).
/// What it autoreleases goes to the worker's own pool, drained when the run selector returns.
class LMThread : public engine::Ref, public LMObject {
public:
    LMThread(const engine::ObjectSelector& runSelector, const engine::ObjectSelector& callbackSelector);
    ~LMThread() override;

    /// Starts the detached thread; answers the creation's error number (0 on success). On failure the run
    /// selector never runs, nothing stays scheduled and the object is released (logged).
    int start();
    /// Set by the worker once the run selector has returned.
    bool isDone() const { return done_.load(std::memory_order_acquire); }

    /// The worker: calls the run selector with this object.
    virtual void run();
    /// On the engine thread: calls the callback selector with this object.
    virtual void callback();

protected:
    static void* thread_run(void* arg);
    void _run();
    /// Engine thread, every frame while the work is out.
    void _callback(float dt);

private:
    void releaseTargets();

    std::atomic<bool> done_{false};
    engine::ObjectSelector runSelector_;
    engine::ObjectSelector callbackSelector_;
    engine::Ref* runTarget_ = nullptr;
    engine::Ref* callbackTarget_ = nullptr;
    // A per-frame poll finishes the work on the engine thread.
    bool polled_ = false;
};

} // namespace lorimat
