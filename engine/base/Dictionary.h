#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Map from string keys to objects, iterated in insertion order. Retains every value it holds.
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Ref*>;

    /// Autoreleased.
    static Dictionary* create();
    ~Dictionary() override;

    size_t count() const { return entries_.size(); }
    /// Null when the key is missing.
    Ref* objectForKey(const std::string& key) const;
    /// Retains the value; a value stored earlier under the key is released (the key keeps its place).
    void setObject(Ref* value, const std::string& key);
    /// Releases the value; a missing key is ignored.
    void removeObjectForKey(const std::string& key);
    /// Releases every value.
    void removeAllObjects();
    std::vector<std::string> allKeys() const;

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

} // namespace engine
