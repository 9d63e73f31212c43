#pragma once

#include <string>

namespace lorimat {

/// Typed user defaults over the engine's store; every value is kept as text. Every set changes the store in memory
/// at once and has the store's writer thread save it (a kill loses at most the changes not yet written).
/// Safe from any thread: each get or set is one call of the store, under its lock; nothing is kept here.
/// A set answers false while the store's last write failed (a full disk, logged once by the store): the change is
/// kept in memory and written with a later set once the store can write again.
class LMSharePre {
public:
    /// "" when missing.
    static std::string getString(const std::string& key);
    static bool setString(const std::string& key, const std::string& value);
    /// Leading decimal integer of the text; 0 when missing.
    static int getInt(const std::string& key);
    static bool setInt(const std::string& key, int value);
    /// True only for the text "true".
    static bool getBool(const std::string& key);
    static bool setBool(const std::string& key, bool value);
    static float getFloat(const std::string& key);
    static bool setFloat(const std::string& key, float value);
    static double getDouble(const std::string& key);
    static bool setDouble(const std::string& key, double value);
};

} // namespace lorimat
