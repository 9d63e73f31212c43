/*
 * Keeps entries in a vector for insertion order and a hash index from key to vector position for
 * lookup. Both must change together: each index value has to name the slot holding its key. Every
 * entry owns one reference to its value.
 */
#include "engine/base/Dictionary.h"

#include <cassert>

namespace engine {

Dictionary* Dictionary::create() {
    auto* dictionary = new Dictionary;
    dictionary->autorelease();
    return dictionary;
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
}

void Dictionary::setObject(Ref* value, const std::string& key) {
    assert(value && "setObject(null)");
    if (!value) return;
    // Retained before the old value is released, so storing the same object again under its key
    // cannot destroy it.
    value->retain();
    auto it = index_.find(key);
    if (it == index_.end()) {
        // The size before the append is the position the new entry will get.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, value);
        return;
    }
    Ref* old = entries_[it->second].second;
    entries_[it->second].second = value;
    old->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    // Copied out because erasing the index entry invalidates the iterator.
    size_t position = it->second;
    Ref* old = entries_[position].second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Later entries moved down by one: removing a from a, b, c leaves b at 0 and c at 1. Removal
    // is therefore linear in the count.
    for (size_t i = position; i < entries_.size(); ++i)
        index_[entries_[i].first] = i;
    // Released last, when the vector and index agree again, as a destructor may use this
    // dictionary.
    old->release();
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> entries;
    // Emptied before any release, so destructors see an empty dictionary.
    entries.swap(entries_);
    index_.clear();
    for (auto& entry : entries)
        entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

} // namespace engine
