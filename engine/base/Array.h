#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Ordered array of objects. Retains every element it holds and releases it when removed.
class Array : public Ref {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    /// Autoreleased.
    static Array* create();
    /// Autoreleased.
    static Array* createWithCapacity(size_t capacity);
    ~Array() override;

    size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    /// Null (and one log line) when the index is out of range.
    Ref* objectAtIndex(size_t index) const;
    /// Null when empty.
    Ref* lastObject() const;
    /// npos when the object is not held.
    size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

    /// Retains the object.
    void addObject(Ref* object);
    /// Retains every object of the other array.
    void addObjectsFromArray(const Array* other);
    /// Retains the object; an index past the end appends.
    void insertObject(Ref* object, size_t index);
    /// Removes the first occurrence and releases it; an object not held is ignored.
    void removeObject(Ref* object);
    /// Releases the removed object; an index out of range is ignored (one log line).
    void removeObjectAtIndex(size_t index);
    void removeLastObject();
    /// Releases every element.
    void removeAllObjects();
    /// Retains the new object, releases the old one.
    void replaceObjectAtIndex(size_t index, Ref* object);

    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }
    const std::vector<Ref*>& data() const { return objects_; }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
