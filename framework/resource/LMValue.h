#pragma once

#include "engine/base/Geometry.h"
#include "framework/resource/LMValueBase.h"

#include <map>
#include <string>
#include <unordered_map>

namespace tinyxml2 {
class XMLElement;
}

namespace lorimat {

/// Typed configuration values read from XML value files, under "namespace.name" keys. Engine thread only.
class LMValue {
public:
    static const std::string DEFAULT_XML_FILE;
    static const std::string ATTR_NAME;

    static LMValue* getInstance();
    virtual ~LMValue();

    /// Registers the value types.
    static void init();
    void loadConfig();
    /// Reads the file on its first load; every load counts one.
    void load(const std::string& file);
    /// Counts one load down; at zero removes the keys of the file's plain section. "config.xml" stays.
    void unload(const std::string& file);
    /// Borrowed: a later load or unload may free it, so read what you need at once. Logs and answers null
    /// when the key is unknown.
    static LMValueObject* get(const std::string& key);
    /// Frees every value and forgets the loaded files.
    void destroy();

    void initValues(const std::string& file);
    void createValueObject(const tinyxml2::XMLElement* element, const std::string& nameSpace);

    /// Copies element index of the value into out; false (and a log line) when it is missing or of another type.
    template <class T> static bool read(const std::string& key, T& out, int index = 0);
    static int getInt(const std::string& key, int index = 0);
    static float getFloat(const std::string& key, int index = 0);
    static bool getBool(const std::string& key, int index = 0);
    static std::string getString(const std::string& key, int index = 0);
    static engine::Point getPoint(const std::string& key, int index = 0);
    static engine::Size getSize(const std::string& key, int index = 0);
    static engine::Rect getRect(const std::string& key, int index = 0);
    /// Number of elements of the value; 0 when missing. Does not log.
    static int getLength(const std::string& key);
    /// Lookup without a log line.
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    int getLoadCount(const std::string& file) const;

private:
    LMValue() = default;
    LMValueObject* find(const std::string& key) const;
    void store(const std::string& key, LMValueObject* value);
    std::string defaultLang() const;
    static void logWrongType(const std::string& key);

    // Hashed for lookup speed: nothing depends on the key order.
    std::unordered_map<std::string, LMValueObject*> values_;
    std::map<std::string, int> loadedFiles_;
};

template <class T> bool LMValue::read(const std::string& key, T& out, int index) {
    LMValueObject* object = get(key);
    if (!object) return false;
    auto* typed = dynamic_cast<LMValueBase<T>*>(object);
    if (!typed) {
        logWrongType(key);
        return false;
    }
    if (index < 0 || index >= typed->size()) {
        engine::log("Value: index %d of \"%s\" out of range", index, key.c_str());
        return false;
    }
    out = typed->getValue(index);
    return true;
}

} // namespace lorimat
