/*
 * Implements an ordered array that owns one reference per slot, so an object added twice is
 * retained twice. Additions retain before storing, and removals take the pointer out of the vector
 * before releasing it. That order matters because release() may run a destructor that reaches back
 * into this array. Out-of-range indexes are logged, and null objects are refused.
 */
#include "engine/base/Array.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

Array* Array::create() {
    auto* array = new Array;
    // The pool takes over the creator's reference, so a caller that keeps the array past the next
    // drain must retain it.
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(size_t capacity) {
    Array* array = create();
    array->objects_.reserve(capacity);
    return array;
}

Array::~Array() {
    removeAllObjects();
}

Ref* Array::objectAtIndex(size_t index) const {
    if (index >= objects_.size()) {
        log("ARRAY: index %zu out of range (count %zu)", index, objects_.size());
        return nullptr;
    }
    return objects_[index];
}

Ref* Array::lastObject() const {
    return objects_.empty() ? nullptr : objects_.back();
}

size_t Array::indexOfObject(const Ref* object) const {
    // Compares addresses, not contents, and finds the first match.
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? npos : static_cast<size_t>(it - objects_.begin());
}

void Array::addObject(Ref* object) {
    // Stops debug builds; with NDEBUG the check below ignores the null instead.
    assert(object && "addObject(null)");
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    // Copy first: the other array may be this one.
    std::vector<Ref*> items = other->objects_;
    for (Ref* object : items)
        addObject(object);
}

void Array::insertObject(Ref* object, size_t index) {
    assert(object && "insertObject(null)");
    if (!object) return;
    object->retain();
    // The index is limited to the count: with 3 elements, index 9 inserts at 3, which appends.
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(std::min(index, objects_.size())), object);
}

void Array::removeObject(Ref* object) {
    size_t index = indexOfObject(object);
    if (index != npos) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) {
        log("ARRAY: remove at %zu out of range (count %zu)", index, objects_.size());
        return;
    }
    Ref* object = objects_[index];
    // Erased before the release, so code run by a destructor no longer finds the object here.
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeLastObject() {
    // The empty check matters because size() - 1 would wrap around to a huge index.
    if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
    // Release after emptying: a destructor may look at this array.
    std::vector<Ref*> items;
    items.swap(objects_);
    for (Ref* object : items)
        object->release();
}

void Array::replaceObjectAtIndex(size_t index, Ref* object) {
    assert(object && "replaceObjectAtIndex(null)");
    if (!object) return;
    if (index >= objects_.size()) {
        log("ARRAY: replace at %zu out of range (count %zu)", index, objects_.size());
        return;
    }
    // Retaining first keeps the object alive when it replaces itself and this array holds the last
    // reference.
    object->retain();
    Ref* old = objects_[index];
    objects_[index] = object;
    old->release();
}

} // namespace engine
