/*
 * Keeps the recipe hashes in a text file, one line for each output: the hash in hex, a blank, the
 * path. load reads them into the map that matches consults, and save writes the map back through a
 * temporary file.
 */
#include "BuildState.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

uint64_t BuildState::hash(const std::string& recipe) {
    // FNV-1a, 64 bits.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : recipe) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void BuildState::load(const std::string& file) {
    entries_.clear();
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        size_t space = line.find(' ');
        // Only the first blank separates, so paths may contain blanks. Lines without a hash are
        // skipped.
        if (space == std::string::npos || space == 0) continue;
        try {
            entries_[line.substr(space + 1)] = std::stoull(line.substr(0, space), nullptr, 16);
        } catch (...) {
            // A damaged line only costs a regeneration.
        }
    }
}

bool BuildState::save(const std::string& file) const {
    std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (const auto& [output, recipe] : entries_) {
            // Sixteen hex digits and the terminator.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(recipe));
            out << hex << ' ' << output << '\n';
        }
        if (!out) return false;
    }
    // The old state file stays in place until the new one has been written.
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

bool BuildState::matches(const std::string& output, uint64_t recipe) const {
    auto it = entries_.find(output);
    return it != entries_.end() && it->second == recipe;
}

} // namespace assetgen
