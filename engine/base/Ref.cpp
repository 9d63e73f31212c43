#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(refCount_.load(std::memory_order_relaxed) > 0 && "retain of a dead object");
    refCount_.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release() {
    // The holder of the only reference shares the object with no thread, so no locked decrement is needed (the
    // acquire load sees every other thread's earlier release). A locked one would also stall on the object's
    // cache line before the next object's could load, which made freeing many cold objects slow.
    if (refCount_.load(std::memory_order_acquire) == 1) {
        delete this;
        return;
    }
    unsigned before = refCount_.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "release of a dead object");
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->add(this);
    return this;
}

} // namespace engine
