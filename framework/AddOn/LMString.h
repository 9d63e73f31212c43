#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
}

namespace lorimat {

/// {location, length}; (-1, 0) is "not found", (-1, -1) "invalid range".
struct LMRange {
    int location = 0;
    int length = 0;
    LMRange() = default;
    LMRange(int loc, int len) : location(loc), length(len) {}
    bool isValid() const { return location >= 0 && length >= 0; }
    bool operator==(const LMRange& o) const { return location == o.location && length == o.length; }
};

/// Reference-counted string object. Indexes are byte positions; out-of-range ones answer empty results.
class LMString : public engine::Ref {
public:
    LMString() = default;
    explicit LMString(const char* text);
    explicit LMString(const std::string& text);
    LMString(const LMString& other);
    LMString& operator=(const LMString& other);

    static int npos() { return -1; }

    /// Every create function answers an autoreleased object.
    static LMString* create();
    static LMString* create(const char* text);
    static LMString* create(const std::string& text);
    static LMString* create(const LMString* other);
    static LMString* createWithData(const unsigned char* data, int length);
    static LMString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    /// Null (the engine logs it) when the file cannot be read.
    static LMString* createWithContentsOfFile(const std::string& path);
    /// The path normalised (see pathNormalize).
    static LMString* createWithPath(const std::string& path);
    /// The pieces joined, each preceded by "/".
    static LMString* createWithPathComponents(const engine::Array* components);

    /// printf into a 100 KB buffer; false when the format is null.
    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// Elements that are not LMString objects are skipped.
    void initWithPathComponets(const engine::Array* components);

    int intValue() const;
    unsigned int uintValue() const;
    long longValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// False for "", "0" and "false"; true for any other text.
    bool boolValue() const;
    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    int compare(const char* text) const;
    /// True when object is an LMString with the same text.
    bool isEqual(const engine::Ref* object) const;
    bool isNotEmpty() const { return !text_.empty(); }
    void clear() { text_.clear(); }

    /// First occurrence at or after range.location starting no later than location + length;
    /// a length of 0 reaches to the end.
    LMRange rangeOfString(const std::string& text, LMRange range) const;
    int indexOfString(const std::string& text) const;
    int lastIndexOfString(const std::string& text) const;
    bool has(const std::string& text) const;
    bool startWith(const std::string& text) const;
    bool endWith(const std::string& text) const;
    /// The byte at index; 0 when out of range.
    char characterAtIndex(int index) const;

    void substringFromIndex(int index);
    void substringToIndex(int index);
    void substringWithRange(LMRange range);
    LMString* stringBySubstringFromIndex(int index) const;
    LMString* stringBySubstringToIndex(int index) const;
    LMString* stringBySubstringWithRange(LMRange range) const;

    void append(const std::string& other);
    void append(const LMString* other);
    LMString* stringByAppend(const std::string& other) const;
    LMString* stringByAppend(const LMString* other) const;

    /// Replaces every occurrence lying wholly inside range; a length of 0 reaches to the end.
    void replace(const std::string& from, const std::string& to, LMRange range = LMRange());
    LMString* stringByReplace(const std::string& from, const std::string& to, LMRange range = LMRange()) const;

    void upperCase();
    void lowerCase();
    LMString* stringByUpperCase() const;
    LMString* stringByLowerCase() const;

    /// Autoreleased array of the LMString pieces between occurrences of separator; empty pieces dropped.
    engine::Array* separatorByString(const std::string& separator) const;

    /// "\\" to "/", empty pieces dropped, each piece preceded by "/".
    void pathNormalize();
    /// Autoreleased array of the LMString pieces between "/"; empty pieces dropped.
    engine::Array* pathComponents() const;
    /// Absolute paths are tested on disk, others among the resources.
    bool fileByExist() const;
    bool fileByCreate() const;
    void dirByCreate() const;
    /// Creates the file and its folders when missing, then writes the text with the fopen mode.
    void writeToFile(const std::string& path, const char* mode) const;

private:
    std::string text_;
};

} // namespace lorimat
