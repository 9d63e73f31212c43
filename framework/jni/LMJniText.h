#pragma once

#include <string>

namespace lorimat {

/// Text conversions between standard UTF-8 and the modified UTF-8 of JNI's string functions.
class LMJniText {
public:
    /// Zero bytes become C0 80, characters outside the basic plane become two encoded surrogates and
    /// malformed input becomes U+FFFD, so the result is always valid input for NewStringUTF.
    static std::string toModifiedUtf8(const std::string& utf8);
    /// The reverse: surrogate pairs join into one four-byte character; lone surrogates and malformed
    /// bytes become U+FFFD.
    static std::string fromModifiedUtf8(const char* text);
};

} // namespace lorimat
