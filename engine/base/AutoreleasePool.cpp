#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace engine {

namespace {

// Initialised while the program loads, on the process's first thread.
const std::thread::id firstThread = std::this_thread::get_id();

// The first thread's pool is never destroyed: at process exit the objects it still holds may reach
// singletons whose teardown order nobody controls, so it keeps them as before. Other threads' pools are
// destroyed, and drained, when their thread ends.
AutoreleasePool* makeThreadPool() {
    if (std::this_thread::get_id() == firstThread) {
        static AutoreleasePool* const pool = new AutoreleasePool;
        return pool;
    }
    thread_local std::unique_ptr<AutoreleasePool> pool = std::make_unique<AutoreleasePool>();
    return pool.get();
}

} // namespace

AutoreleasePool* AutoreleasePool::getInstance() {
    thread_local AutoreleasePool* const pool = makeThreadPool();
    return pool;
}

AutoreleasePool::~AutoreleasePool() {
    drain();
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; keep draining until the pool is empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
