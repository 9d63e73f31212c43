#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// Pool of pending releases. Every thread has its own: the engine thread's drains at the end of every frame,
/// a worker's when its job ends, and at the latest when the worker thread exits. A pool is used only by its
/// own thread, so it needs no lock.
class AutoreleasePool {
public:
    /// The calling thread's pool.
    static AutoreleasePool* getInstance();

    AutoreleasePool() = default;
    /// Drains what is left.
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    /// Takes over one reference of the object until the next drain.
    void add(Ref* object);
    /// Releases every object added since the last drain, including those added while draining.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
