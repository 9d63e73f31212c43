#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace assetgen {

/// What produced each output last time: output path -> hash of its recipe. Lets a run skip unchanged assets.
class BuildState {
public:
    static uint64_t hash(const std::string& recipe);

    /// A missing or unreadable file gives an empty state.
    void load(const std::string& file);
    bool save(const std::string& file) const;

    bool matches(const std::string& output, uint64_t recipe) const;
    void set(const std::string& output, uint64_t recipe) { entries_[output] = recipe; }
    void erase(const std::string& output) { entries_.erase(output); }
    const std::map<std::string, uint64_t>& entries() const { return entries_; }

private:
    std::map<std::string, uint64_t> entries_;
};

} // namespace assetgen
