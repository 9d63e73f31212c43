/*
 * Turns configuration text into typed value objects through two shared tables of creator functions
 * keyed by type name. init fills them by pairing a parser for each type with the createSingle and
 * createArray templates, so it has to run before the built-in names can be looked up. A single
 * value parses one text, while an array value runs its parser over each text in turn.
 */
#include "framework/resource/LMValueObject.h"

#include "engine/base/Geometry.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMValueBase.h"

#include <cstdlib>
#include <cstring>

namespace lorimat {

std::map<std::string, LMValueObject::Creator> LMValueObject::createMap;
std::map<std::string, LMValueObject::ArrayCreator> LMValueObject::createArrayMap;

LMValueObject::~LMValueObject() = default;

namespace {

// Every backslash followed by the letter becomes the replacement, left to right.
std::string replaceEscape(const std::string& text, char letter, char replacement) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length check keeps a backslash at the very end as an ordinary character; one before
        // a different letter is copied too.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == letter) {
            out += replacement;
            // Skips the letter as well, so it does not appear after the replacement.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Backslash-n becomes a newline, then backslash-t one space.
std::string parseString(const std::string& text) {
    if (text.find('\\') == std::string::npos) return text;
    // A doubled backslash is not an escape of its own: backslash, backslash, n comes out as one
    // backslash and a newline.
    return replaceEscape(replaceEscape(text, 'n', '\n'), 't', ' ');
}

int parseInt(const std::string& text) {
    return LMStringUtil::parseInt(text);
}
float parseFloat(const std::string& text) {
    return LMStringUtil::parseFloat(text);
}
bool parseBool(const std::string& text) {
    // Exact match only: "True", "1" or "true" with a space around it all give false.
    return text == "true";
}

// Splits at commas as strtok does (empty pieces skipped) and reads up to count floats; missing pieces stay 0.
void parseFloats(const std::string& text, float* out, int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        while (*p == ',')
            ++p;
        // The callers pass uninitialised arrays, so slots past the end of the text must be written
        // here: "3,4" read as a rect gives 3, 4, 0, 0.
        if (!*p) {
            out[i] = 0;
            continue;
        }
        // strtod stops at the first character it cannot use and the loop below moves on to the
        // next comma, so "12px,5" reads 12 and then 5. A piece with no number in it reads as 0 and
        // still uses up its slot.
        out[i] = LMStringUtil::toFloat(std::strtod(p, nullptr));
        while (*p && *p != ',')
            ++p;
    }
}

engine::Point parsePoint(const std::string& text) {
    float v[2];
    parseFloats(text, v, 2);
    return {v[0], v[1]};
}
engine::Size parseSize(const std::string& text) {
    float v[2];
    parseFloats(text, v, 2);
    return {v[0], v[1]};
}
engine::Rect parseRect(const std::string& text) {
    float v[4];
    parseFloats(text, v, 4);
    return {v[0], v[1], v[2], v[3]};
}
// Used for string arrays, whose elements keep their escapes as written, unlike a single string,
// which goes through parseString.
std::string keepString(const std::string& text) {
    return text;
}

// With the parser as a template argument, each type gets a plain function that fits the Creator
// pointer. The caller receives a raw pointer from new.
template <class T, T (*Parse)(const std::string&)> LMValueObject* createSingle(const std::string& text) {
    return new LMValueBase<T>(Parse(text));
}

template <class T, T (*Parse)(const std::string&)> LMValueObject* createArray(const std::vector<std::string>& texts) {
    std::vector<T> values;
    values.reserve(texts.size());
    for (const std::string& text : texts)
        values.push_back(Parse(text));
    return new LMValueBase<T>(std::move(values));
}

} // namespace

void LMValueObject::init() {
    registerType("string", &createSingle<std::string, parseString>, &createArray<std::string, keepString>);
    registerType("int", &createSingle<int, parseInt>, &createArray<int, parseInt>);
    registerType("float", &createSingle<float, parseFloat>, &createArray<float, parseFloat>);
    registerType("point", &createSingle<engine::Point, parsePoint>, &createArray<engine::Point, parsePoint>);
    registerType("size", &createSingle<engine::Size, parseSize>, &createArray<engine::Size, parseSize>);
    registerType("rect", &createSingle<engine::Rect, parseRect>, &createArray<engine::Rect, parseRect>);
    registerType("bool", &createSingle<bool, parseBool>, &createArray<bool, parseBool>);
}

void LMValueObject::registerType(const std::string& type, Creator creator, ArrayCreator arrayCreator) {
    createMap[type] = creator;
    // "int" gives the key "intArray". Registering a name again replaces its creator, but a null
    // array creator leaves an earlier array entry in place.
    if (arrayCreator) createArrayMap[type + "Array"] = arrayCreator;
}

} // namespace lorimat
