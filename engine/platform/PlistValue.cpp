/*
 * Turns XML property list text into a tree of PlistValue nodes and converts scalars on request.
 * readFile() fetches the bytes for parse(), which has tinyxml2 read the XML and PlistBuilder walk
 * its elements recursively. Scalars keep their text, so a malformed number does not fail the parse
 * but shows up at the getter that reads it.
 */
#include "engine/platform/PlistValue.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

// A friend of PlistValue, so it fills the private fields directly. A failure stores its message in
// error, and the false travels up through the recursive calls unchanged.
class PlistBuilder {
public:
    std::string error;

    bool build(const tinyxml2::XMLElement* element, PlistValue& out, int depth) {
        // The top value has depth 0, so a value 64 levels below it passes and one at 65 fails.
        // This bounds the recursion.
        if (depth > PlistValue::kMaxDepth) return fail("nested too deeply");
        const char* name = element->Name();
        const char* text = element->GetText();
        if (std::strcmp(name, "dict") == 0) {
            out.type_ = PlistValue::Type::Dict;
            // Each turn takes two siblings, a key and the value after it. child is moved on to the
            // value at the end, so the loop's own step lands on the next key.
            for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
                if (std::strcmp(child->Name(), "key") != 0)
                    return fail(std::string("<") + child->Name() + "> where a <key> belongs");
                const char* key = child->GetText();
                const auto* valueElement = child->NextSiblingElement();
                if (!valueElement) return fail(std::string("key \"") + (key ? key : "") + "\" has no value");
                PlistValue value;
                if (!build(valueElement, value, depth + 1)) return false;
                // An empty <key> gives null text and is stored under "". When a key is repeated,
                // the last value wins.
                out.members_[key ? key : ""] = std::move(value);
                child = valueElement;
            }
        } else if (std::strcmp(name, "array") == 0) {
            out.type_ = PlistValue::Type::Array;
            for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
                out.items_.emplace_back();
                // Built in place: the recursive call grows the new item's own containers, not this
                // items_, so the reference stays valid.
                if (!build(child, out.items_.back(), depth + 1)) return false;
            }
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out.type_ = PlistValue::Type::Boolean;
            // The tag name itself becomes the text, which is what asBool() and asDouble() compare
            // against.
            out.text_ = name;
        } else {
            static const struct {
                const char* tag;
                PlistValue::Type type;
            } scalars[] = {{"string", PlistValue::Type::String},
                           {"integer", PlistValue::Type::Integer},
                           {"real", PlistValue::Type::Real},
                           {"date", PlistValue::Type::Date},
                           {"data", PlistValue::Type::Data}};
            bool known = false;
            for (const auto& scalar : scalars) {
                if (std::strcmp(name, scalar.tag) == 0) {
                    out.type_ = scalar.type;
                    known = true;
                }
            }
            if (!known) return fail(std::string("unknown element <") + name + ">");
            // Only leading text is read from a scalar, so child elements are refused rather than
            // dropped.
            if (element->FirstChildElement()) return fail(std::string("<") + name + "> holds elements");
            out.text_ = text ? text : "";
        }
        return true;
    }

private:
    bool fail(const std::string& message) {
        error = message;
        return false;
    }
};

bool PlistValue::isScalar() const {
    return type_ != Type::None && type_ != Type::Array && type_ != Type::Dict;
}

// Reads the leading number and ignores what follows it: "12px" gives 12, while "px" or empty text
// gives the fallback.
double PlistValue::asDouble(double fallback) const {
    if (type_ == Type::Boolean) return text_ == "true" ? 1.0 : 0.0;
    if (!isScalar() || text_.empty()) return fallback;
    char* end = nullptr;
    double value = std::strtod(text_.c_str(), &end);
    if (end == text_.c_str()) return fallback;
    return value;
}

int PlistValue::asInt(int fallback) const {
    double value = asDouble(static_cast<double>(fallback));
    // NaN fails both comparisons below and must not reach the cast, which is undefined for it.
    if (std::isnan(value)) return fallback;
    // Clamped before the cast, as a double outside int's range cannot be converted: "3000000000"
    // gives INT_MAX. Values in range lose their fraction, so "-2.9" gives -2.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// The fallback is used just for dates, data, containers and None. A string other than the three
// spellings is false, and so is a number element without a readable number.
bool PlistValue::asBool(bool fallback) const {
    if (type_ == Type::Boolean) return text_ == "true";
    if (type_ == Type::Integer || type_ == Type::Real) return asDouble() != 0.0;
    if (type_ == Type::String) return text_ == "true" || text_ == "1" || text_ == "YES";
    return fallback;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type_ != Type::Dict) return nullptr;
    auto it = members_.find(key);
    return it == members_.end() ? nullptr : &it->second;
}

std::string PlistValue::getString(const std::string& key, const std::string& fallback) const {
    const PlistValue* value = find(key);
    // Takes the text of any scalar: an integer member 5 gives "5", and an empty string gives ""
    // rather than the fallback.
    return value && value->isScalar() ? value->text_ : fallback;
}

double PlistValue::getDouble(const std::string& key, double fallback) const {
    const PlistValue* value = find(key);
    return value ? value->asDouble(fallback) : fallback;
}

int PlistValue::getInt(const std::string& key, int fallback) const {
    const PlistValue* value = find(key);
    return value ? value->asInt(fallback) : fallback;
}

bool PlistValue::getBool(const std::string& key, bool fallback) const {
    const PlistValue* value = find(key);
    return value ? value->asBool(fallback) : fallback;
}

bool PlistValue::parse(const char* data, size_t size, PlistValue& out, std::string* error) {
    // Cleared first, so a failed parse leaves None and not the caller's earlier value.
    out = PlistValue();
    auto setError = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (!data || size == 0) return setError("empty");
    tinyxml2::XMLDocument document;
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS) return setError(document.ErrorStr());
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return setError("no root element");
    const tinyxml2::XMLElement* top = root;
    // The <plist> wrapper is optional; a bare <dict> root works too. Inside the wrapper only the
    // first element is read.
    if (std::strcmp(root->Name(), "plist") == 0) {
        top = root->FirstChildElement();
        if (!top) return setError("empty <plist>");
    }
    PlistBuilder builder;
    // Built apart from out, so that a tree abandoned halfway does not reach the caller.
    PlistValue value;
    if (!builder.build(top, value, 0)) return setError(builder.error);
    out = std::move(value);
    return true;
}

bool PlistValue::readFile(const std::string& name, PlistValue& out) {
    out = PlistValue();
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(name);
    if (bytes.empty()) {
        log("PLIST: [%s] missing or empty", name.c_str());
        return false;
    }
    std::string error;
    if (!parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), out, &error)) {
        log("PLIST: [%s] malformed: %s", name.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace engine
