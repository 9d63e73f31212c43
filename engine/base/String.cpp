/*
 * Makes autoreleased strings from plain or printf-style text, and converts and compares the text
 * they hold.
 */
#include "engine/base/String.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

String* String::create(const std::string& text) {
    auto* string = new String(text);
    string->autorelease();
    return string;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring call uses up args, so the writing call needs a copy taken before it.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    // The count excludes the terminating null, so the buffer is one char larger until the text is
    // written: "%d" with 42 needs 2, writes into 3 and is cut back to 2. A format error (negative)
    // leaves the text empty.
    if (needed > 0) {
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&text[0], text.size(), format, copy);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(copy);
    return create(text);
}

int String::intValue() const {
    return static_cast<int>(std::strtol(text_.c_str(), nullptr, 10));
}
float String::floatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}
double String::doubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

bool String::boolValue() const {
    std::string lower(text_);
    // Taken as unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return !(lower.empty() || lower == "0" || lower == "false" || lower == "no");
}

bool String::isEqual(const Ref* other) const {
    auto* string = dynamic_cast<const String*>(other);
    return string && string->text_ == text_;
}

} // namespace engine
