#pragma once

#include "engine/base/Log.h"
#include "framework/resource/LMValueObject.h"

#include <utility>
#include <vector>

namespace lorimat {

/// The values of one type: one element for a single value, any number for an array.
template <class T> class LMValueBase : public LMValueObject {
public:
    explicit LMValueBase(const T& value) : items_{value} {}
    explicit LMValueBase(std::vector<T> values) : items_(std::move(values)) {}

    /// A copy of the element; an index outside the list logs and answers a default value.
    T getValue(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= items_.size()) {
            engine::log("Value: index %d out of range (%zu values)", index, items_.size());
            return T();
        }
        return items_[static_cast<size_t>(index)];
    }
    int size() const override { return static_cast<int>(items_.size()); }
    const std::vector<T>& getValues() const { return items_; }

private:
    std::vector<T> items_;
};

} // namespace lorimat
