#pragma once

#include <atomic>

namespace engine {

/// Reference-counted object. A new object holds one reference, owned by its creator.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference and deletes the object at zero. Safe from any thread.
    void release();
    /// Hands one reference to the calling thread's autorelease pool.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_.load(std::memory_order_relaxed); }

private:
    std::atomic<unsigned> refCount_{1};
};

/// Retains the new value, then releases the old one, so assigning the same object is safe.
template <class T> void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine
