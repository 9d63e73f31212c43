#pragma once

#include <string>
#include <vector>

namespace lorimat {

/// Number and string conversions, splitting, replacing and formatting. Stateless; safe on any thread.
class LMStringUtil {
public:
    static std::string valueOf(int value);
    static std::string valueOf(long value);
    /// Default stream form: six significant digits, no trailing zeros.
    static std::string valueOf(float value);
    /// Each byte taken as a Latin-1 code point and written as UTF-8.
    static std::string valueOf(const std::string& text);

    /// As atoi / atol, with a defined answer on overflow: the nearest value of the type (int's limits for
    /// parseInt and parseUnsignedInt, long's for parseLong).
    static int parseInt(const std::string& text);
    static unsigned int parseUnsignedInt(const std::string& text);
    static long parseLong(const std::string& text);
    /// As strtod, narrowed with toFloat.
    static float parseFloat(const std::string& text);
    static double parseDouble(const std::string& text);
    /// A double narrowed to float; beyond float's range it is an infinity of the same sign.
    static float toFloat(double value);

    /// Pieces between any of the delimiter characters, empty pieces dropped.
    static std::vector<std::string> split(const std::string& text, const char* delimiters);
    /// Every occurrence of from replaced, left to right; inserted text is not scanned again.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    /// printf into a 102400-byte buffer (longer output is cut).
    static std::string createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static void WStrToUTF8(std::string& out, const std::wstring& wide);
    static std::string WStrToUTF8(const std::wstring& wide);
    /// One code point per byte (0-255).
    static std::wstring s2ws(const std::string& text);
    /// The low 8 bits of each code point.
    static std::string ws2s(const std::wstring& wide);

    static bool startWith(const std::string& text, const std::string& prefix);
    /// From the first occurrence of first; its length is the index of second in text (to the end when absent).
    static std::string stringBetween(const std::string& text, const std::string& first, const std::string& second);
    static bool isNotEmpty(const std::string& text);
};

} // namespace lorimat
