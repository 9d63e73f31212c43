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
    unsigned before = refCount_.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "release of a dead object");
    if (before == 1) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->add(this);
    return this;
}

} // namespace engine
