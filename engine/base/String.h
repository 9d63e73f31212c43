#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

/// Reference-counted string, for storing text in arrays and dictionaries.
class String : public Ref {
public:
    /// Autoreleased.
    static String* create(const std::string& text);
    /// Autoreleased; printf style.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    size_t length() const { return text_.size(); }
    /// 0 when the text does not start with a number.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// False for "", "0", "false" and "no" (any case); true otherwise.
    bool boolValue() const;
    /// True when the other object is a String with the same text.
    bool isEqual(const Ref* other) const;

private:
    std::string text_;
};

} // namespace engine
