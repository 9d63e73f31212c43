#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// Pool of pending releases, drained at the end of every frame. Engine thread only.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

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
