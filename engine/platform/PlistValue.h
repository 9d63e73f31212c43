#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// One value of an XML property list: a dictionary, an array or a scalar kept as its text.
class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Boolean, Date, Data, Array, Dict };

    /// Deepest nesting of arrays and dictionaries accepted.
    static constexpr int kMaxDepth = 64;

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    /// Scalars: the element's text ("true"/"false" for booleans); "" for the rest.
    const std::string& asString() const { return text_; }
    double asDouble(double fallback = 0.0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    /// Dictionary member or null.
    const PlistValue* find(const std::string& key) const;
    /// Dictionary member's scalar, or the fallback when absent or not a scalar.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    double getDouble(const std::string& key, double fallback = 0.0) const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    const std::map<std::string, PlistValue>& members() const { return members_; }
    const std::vector<PlistValue>& items() const { return items_; }

    /// Parses the document's top value; false with *error set for anything that is no well-formed plist.
    static bool parse(const char* data, size_t size, PlistValue& out, std::string* error = nullptr);
    /// Reads the file through the file lookup; false (logged, naming the file) when it is missing or malformed.
    static bool readFile(const std::string& name, PlistValue& out);

private:
    friend class PlistBuilder;
    bool isScalar() const;

    Type type_ = Type::None;
    std::string text_;
    std::map<std::string, PlistValue> members_;
    std::vector<PlistValue> items_;
};

} // namespace engine
