/*
 * Converts text between standard and modified UTF-8 one code point at a time: decodeOne reads a
 * character and moves the index on, appendUtf8 writes it in the target form. Neither direction
 * reports an error; input that cannot be decoded is replaced and the conversion carries on.
 */
#include "framework/jni/LMJniText.h"

#include <cstdint>

namespace lorimat {

namespace {

// Written as the three bytes EF BF BD, so one bad input byte can make the output longer than the
// input.
constexpr char32_t kReplacement = 0xFFFD;

// Does not reject surrogates, which toModifiedUtf8 relies on: 0xD83D goes out as ED A0 BD.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one sequence of up to four bytes at text[i]; surrogates are allowed through when
// allowSurrogates is set (modified UTF-8 encodes them as three-byte sequences). Advances i.
char32_t decodeOne(const unsigned char* text, size_t size, size_t& i, bool allowSurrogates) {
    // Read without a bounds check, so the caller must ensure i < size.
    unsigned char b0 = text[i];
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length;
    char32_t c;
    char32_t minimum;
    // The lead byte sets the length, and minimum is the smallest value that needs that length. E2
    // 82 AC starts with c = 2, then becomes 0x82 and finally 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte or F8 to FF; stepping over it keeps the callers' loops moving.
        ++i;
        return kReplacement;
    }
    size_t j = 1;
    for (; j < static_cast<size_t>(length); ++j) {
        if (i + j >= size || !isContinuation(text[i + j])) break;
        c = (c << 6) | (text[i + j] & 0x3F);
    }
    // The byte that broke the sequence is left for the next call: E2 82 41 gives one U+FFFD, then
    // "A".
    if (j < static_cast<size_t>(length)) {
        // Skip the lead byte and the continuation bytes that belonged to it.
        i += j;
        return kReplacement;
    }
    i += length;
    // Rejects overlong forms: C1 81 yields 0x41, below the two-byte minimum of 0x80.
    if (c < minimum || c > 0x10FFFF) return kReplacement;
    if (c >= 0xD800 && c <= 0xDFFF && !allowSurrogates) return kReplacement;
    return c;
}

} // namespace

std::string LMJniText::toModifiedUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() + 8);
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = decodeOne(bytes, utf8.size(), i, false);
        if (c == 0) {
            out += "\xC0\x80";
        } else if (c >= 0x10000) {
            // For U+1F600 the remainder is 0xF600, giving the surrogates D83D and DE00: six bytes
            // out for four in.
            c -= 0x10000;
            appendUtf8(out, 0xD800 + (c >> 10));
            appendUtf8(out, 0xDC00 + (c & 0x3FF));
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string LMJniText::fromModifiedUtf8(const char* text) {
    std::string out;
    if (!text) return out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t size = std::char_traits<char>::length(text);
    out.reserve(size);
    size_t i = 0;
    while (i < size) {
        // C0 80 is modified UTF-8's zero; decodeOne would reject it as overlong.
        if (bytes[i] == 0xC0 && i + 1 < size && bytes[i + 1] == 0x80) {
            out += '\0';
            i += 2;
            continue;
        }
        char32_t c = decodeOne(bytes, size, i, true);
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Looks ahead on a copy of the index. Without a low surrogate i stays put, so the
            // character after a lone high one is still decoded in its own right.
            size_t next = i;
            char32_t low = next < size ? decodeOne(bytes, size, next, true) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i = next;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace lorimat
