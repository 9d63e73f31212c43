/*
 * Converts between text, numbers and encodings, and splits, replaces and formats strings, through
 * static methods that share no state. Narrow parsers build on wider ones: parseFloat narrows
 * parseDouble's result with toFloat, and parseUnsignedInt casts parseInt's. Wide strings serve as
 * a halfway form, one element per byte from s2ws, which WStrToUTF8 can then encode.
 */
#include "framework/Util/LMStringUtil.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace lorimat {

namespace {
// Counts the terminating zero, so at most 102399 characters come out.
constexpr size_t kFormatBufferSize = 102400;
}

std::string LMStringUtil::valueOf(int value) {
    return std::to_string(value);
}

std::string LMStringUtil::valueOf(long value) {
    return std::to_string(value);
}

std::string LMStringUtil::valueOf(float value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

std::string LMStringUtil::valueOf(const std::string& text) {
    // Byte 0xE9 becomes code point U+00E9 and then the two bytes C3 A9; ASCII text comes back
    // unchanged.
    return WStrToUTF8(s2ws(text));
}

int LMStringUtil::parseInt(const std::string& text) {
    // strtol saturates where atoi is undefined; the result is then held to int's range.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

unsigned int LMStringUtil::parseUnsignedInt(const std::string& text) {
    // Goes through int's range first: "3000000000" gives 2147483647, and "-1" wraps to 4294967295
    // where int has 32 bits.
    return static_cast<unsigned int>(parseInt(text));
}

long LMStringUtil::parseLong(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

float LMStringUtil::parseFloat(const std::string& text) {
    return toFloat(parseDouble(text));
}

float LMStringUtil::toFloat(double value) {
    // Casting a double beyond float's range is undefined, so 1e39 is caught here. NaN fails both
    // tests and stays NaN through the cast.
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

double LMStringUtil::parseDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::vector<std::string> LMStringUtil::split(const std::string& text, const char* delimiters) {
    std::vector<std::string> pieces;
    // With no delimiters nothing is ever found, so a non-empty text comes back as one piece.
    if (!delimiters) delimiters = "";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(delimiters, start);
        // Replacing npos keeps the end + 1 below from wrapping to 0, which would start the loop
        // over.
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string LMStringUtil::replace(const std::string& text, const std::string& from, const std::string& to) {
    // An empty from matches everywhere without moving start on, so the loop below would never end.
    if (from.empty()) return text;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    // The search resumes after the whole match, so matches do not overlap: "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string LMStringUtil::createWithFormat(const char* format, ...) {
    if (!format) return "";
    char* buffer = static_cast<char*>(std::malloc(kFormatBufferSize));
    if (!buffer) return "";
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer, kFormatBufferSize, format, args);
    va_end(args);
    // A negative count is a formatting error, and the buffer's content is then not used.
    std::string result = written < 0 ? std::string() : std::string(buffer);
    std::free(buffer);
    return result;
}

void LMStringUtil::WStrToUTF8(std::string& out, const std::wstring& wide) {
    out.clear();
    out.reserve(wide.size());
    for (wchar_t ch : wide) {
        // Unsigned, so a negative wchar_t becomes a huge value and ends as '?' instead of passing
        // the first test. As an example of the ranges, U+20AC takes the three-byte form E2 82 AC.
        auto v = static_cast<uint32_t>(ch);
        if (v <= 0x7F) {
            out += static_cast<char>(v);
        } else if (v <= 0x7FF) {
            out += static_cast<char>(0xC0 | ((v >> 6) & 0x1F));
            out += static_cast<char>(0x80 | (v & 0x3F));
        } else if (v <= 0xFFFF) {
            out += static_cast<char>(0xE0 | ((v >> 12) & 0x0F));
            out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (v & 0x3F));
        } else if (v <= 0x10FFFF) {
            out += static_cast<char>(0xF0 | ((v >> 18) & 0x07));
            out += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (v & 0x3F));
        } else {
            out += '?';
        }
    }
}

std::string LMStringUtil::WStrToUTF8(const std::wstring& wide) {
    std::string out;
    WStrToUTF8(out, wide);
    return out;
}

std::wstring LMStringUtil::s2ws(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    // Plain char may be signed; without the unsigned step, byte 0xE9 would widen to a negative
    // value.
    for (char ch : text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(ch));
    return wide;
}

// Undoes s2ws exactly for 0 to 255. Higher code points lose their upper bits: U+0141 becomes 0x41,
// "A".
std::string LMStringUtil::ws2s(const std::wstring& wide) {
    std::string text;
    text.reserve(wide.size());
    for (wchar_t ch : wide)
        text += static_cast<char>(static_cast<uint32_t>(ch) & 0xFF);
    return text;
}

bool LMStringUtil::startWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Both marks can be in the result: for "a[bc]d" with "[" and "]", begin is 1 and the length 4,
// giving "[bc]".
std::string LMStringUtil::stringBetween(const std::string& text, const std::string& first, const std::string& second) {
    size_t begin = text.find(first);
    if (begin == std::string::npos) return "";
    // The length is the index of second in the whole text, as callers have always used it.
    return text.substr(begin, text.find(second));
}

bool LMStringUtil::isNotEmpty(const std::string& text) {
    return !text.empty();
}

} // namespace lorimat
