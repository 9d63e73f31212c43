#pragma once

#include "engine/base/Ref.h"
#include "framework/core/LMObject.h"

#include <cassert>
#include <list>

namespace lorimat {

/// Reference-counted list of values, copied in and out. `new` gives one reference owned by the caller and
/// is the form for worker threads; create() hands that reference to the calling thread's autorelease pool.
template <class T> class LMList : public engine::Ref, public LMObject {
public:
    LMList() = default;

    /// Autoreleased: whoever keeps it retains it. Engine thread only.
    static LMList* create() {
        auto* list = new LMList;
        list->autorelease();
        return list;
    }

    void add(const T& value) { items_.push_back(value); }
    int size() const { return static_cast<int>(items_.size()); }
    /// A copy of the element at i counted from the front; i must be below size() (a default value otherwise).
    T get(int i) const {
        assert(i >= 0 && i < size() && "LMList::get out of range");
        if (i < 0 || i >= size()) return T();
        auto it = items_.begin();
        for (int step = 0; step < i; ++step)
            ++it;
        return *it;
    }

    typename std::list<T>::const_iterator begin() const { return items_.begin(); }
    typename std::list<T>::const_iterator end() const { return items_.end(); }

private:
    std::list<T> items_;
};

} // namespace lorimat
