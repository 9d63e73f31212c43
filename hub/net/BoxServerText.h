#pragma once

#include <string>

/// Checks on text from the maker's server before it becomes a key, a path or part of an address.
/// Stateless; any thread.
class BoxServerText {
public:
    /// Letters, digits, ".", "_" and "-" only, not empty: a language or app code fit for a user-default key.
    static bool isPlainCode(const std::string& text);
    /// A relative name of letters, digits, ".", "_", "-" and "/", not empty, without "..", a leading "/" or
    /// a backslash.
    static bool isSafeRelativeName(const std::string& name);
    /// folder + name, slashes cleaned, when name is safe and the resolved path (symbolic links followed as
    /// far as they exist) stays inside the resolved folder; "" otherwise.
    static std::string pathInside(const std::string& folder, const std::string& name);
    /// Every byte but letters, digits and "-._~" as %XX.
    static std::string urlEncode(const std::string& value);

    BoxServerText() = delete;
};
