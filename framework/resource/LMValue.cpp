#include "framework/resource/LMValue.h"

#include "engine/base/Log.h"
#include "framework/resource/LMLocalize.h"

#include <tinyxml2.h>

#include <memory>
#include <vector>

namespace lorimat {

const std::string LMValue::DEFAULT_XML_FILE = "config.xml";
const std::string LMValue::ATTR_NAME = "name";

namespace {

std::string makeKey(const std::string& nameSpace, const char* name) {
    if (nameSpace.empty()) return name;
    std::string key;
    key.reserve(nameSpace.size() + 1 + std::char_traits<char>::length(name));
    key += nameSpace;
    key += '.';
    key += name;
    return key;
}

// The bytes of a value file parsed as XML, or null when it cannot be read or parsed.
std::unique_ptr<tinyxml2::XMLDocument> readDocument(const std::string& file) {
    unsigned long size = 0;
    unsigned char* data = LMLocalize::getFileData(LMLocalize::getLocalFile(file), &size);
    if (!data) return nullptr;
    // Element texts are taken as they stand, spaces and line breaks included.
    auto document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    document->Parse(reinterpret_cast<const char*>(data), size);
    delete[] data;
    if (document->Error() || !document->RootElement()) {
        engine::log("Value: [%s] cannot be parsed: %s", file.c_str(), document->ErrorStr());
        return nullptr;
    }
    return document;
}

std::string namespaceOf(const tinyxml2::XMLElement* root) {
    const char* nameSpace = root->Attribute("namespace");
    return nameSpace ? nameSpace : "";
}

} // namespace

LMValue* LMValue::getInstance() {
    static LMValue* instance = new LMValue;
    return instance;
}

LMValue::~LMValue() {
    destroy();
}

void LMValue::init() {
    LMValueObject::init();
}

void LMValue::loadConfig() {
    load(DEFAULT_XML_FILE);
}

void LMValue::load(const std::string& file) {
    auto it = loadedFiles_.find(file);
    if (it == loadedFiles_.end()) {
        initValues(file);
        it = loadedFiles_.emplace(file, 0).first;
    }
    ++it->second;
}

void LMValue::unload(const std::string& file) {
    if (file == DEFAULT_XML_FILE) return;
    auto it = loadedFiles_.find(file);
    if (it == loadedFiles_.end()) return;
    if (it->second > 0 && --it->second > 0) return;

    std::unique_ptr<tinyxml2::XMLDocument> document = readDocument(file);
    if (!document) return;
    const tinyxml2::XMLElement* root = document->RootElement();
    std::string nameSpace = namespaceOf(root);
    if (const tinyxml2::XMLElement* plain = root->FirstChildElement("Value")) {
        for (const tinyxml2::XMLElement* element = plain->FirstChildElement(); element;
             element = element->NextSiblingElement()) {
            const char* name = element->Attribute(ATTR_NAME.c_str());
            if (!name) continue;
            auto value = values_.find(makeKey(nameSpace, name));
            if (value == values_.end()) continue;
            delete value->second;
            values_.erase(value);
        }
    }
    loadedFiles_.erase(it);
}

LMValueObject* LMValue::get(const std::string& key) {
    LMValueObject* value = getInstance()->find(key);
    if (!value) engine::log("Value: not found value named \"%s\"", key.c_str());
    return value;
}

void LMValue::destroy() {
    for (auto& entry : values_)
        delete entry.second;
    values_.clear();
    loadedFiles_.clear();
}

void LMValue::initValues(const std::string& file) {
    std::unique_ptr<tinyxml2::XMLDocument> document = readDocument(file);
    if (!document) return;
    const tinyxml2::XMLElement* root = document->RootElement();
    std::string nameSpace = namespaceOf(root);

    auto apply = [&](const std::string& section) {
        const tinyxml2::XMLElement* values = root->FirstChildElement(section.c_str());
        if (!values) return;
        for (const tinyxml2::XMLElement* element = values->FirstChildElement(); element;
             element = element->NextSiblingElement())
            createValueObject(element, nameSpace);
    };
    apply("Value");

    // Each language section overrides what came before.
    const std::string lang = LMLocalize::Lang;
    const std::string defaultLanguage = defaultLang();
    apply("Value-" + defaultLanguage);
    if (lang != defaultLanguage) apply("Value-" + (lang == LMLocalize::LANG_ZHT ? LMLocalize::LANG_ZH : lang));
    if (lang == LMLocalize::LANG_ZHT) apply("Value-" + LMLocalize::LANG_ZHT);
}

void LMValue::createValueObject(const tinyxml2::XMLElement* element, const std::string& nameSpace) {
    const char* type = element->Name();
    const char* name = element->Attribute(ATTR_NAME.c_str());
    if (!name) {
        engine::log("Value: <%s> without a name skipped", type);
        return;
    }
    LMValueObject* value = nullptr;
    auto single = LMValueObject::createMap.find(type);
    if (single != LMValueObject::createMap.end()) {
        const char* text = element->GetText();
        value = single->second(text ? text : "");
    } else {
        auto array = LMValueObject::createArrayMap.find(type);
        if (array == LMValueObject::createArrayMap.end()) {
            engine::log("#not found ValueType named \"%s\" ", type);
            return;
        }
        std::vector<std::string> texts;
        for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
            const char* text = item->GetText();
            texts.emplace_back(text ? text : "");
        }
        value = array->second(texts);
    }
    store(makeKey(nameSpace, name), value);
}

void LMValue::store(const std::string& key, LMValueObject* value) {
    auto [it, inserted] = values_.emplace(key, value);
    if (!inserted) {
        delete it->second;
        it->second = value;
    }
}

LMValueObject* LMValue::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : it->second;
}

std::string LMValue::defaultLang() const {
    auto* value = dynamic_cast<LMValueBase<std::string>*>(find("DefaultLang"));
    if (!value || value->size() == 0 || value->getValue(0).empty()) return LMLocalize::LANG_EN;
    return value->getValue(0);
}

void LMValue::logWrongType(const std::string& key) {
    engine::log("Value: \"%s\" has another type", key.c_str());
}

int LMValue::getLoadCount(const std::string& file) const {
    auto it = loadedFiles_.find(file);
    return it == loadedFiles_.end() ? 0 : it->second;
}

namespace {
template <class T> T readOr(const std::string& key, int index, T fallback) {
    T out = fallback;
    LMValue::read(key, out, index);
    return out;
}
} // namespace

int LMValue::getInt(const std::string& key, int index) {
    return readOr<int>(key, index, 0);
}
float LMValue::getFloat(const std::string& key, int index) {
    return readOr<float>(key, index, 0.0f);
}
bool LMValue::getBool(const std::string& key, int index) {
    return readOr<bool>(key, index, false);
}
std::string LMValue::getString(const std::string& key, int index) {
    return readOr<std::string>(key, index, "");
}
engine::Point LMValue::getPoint(const std::string& key, int index) {
    return readOr<engine::Point>(key, index, {});
}
engine::Size LMValue::getSize(const std::string& key, int index) {
    return readOr<engine::Size>(key, index, {});
}
engine::Rect LMValue::getRect(const std::string& key, int index) {
    return readOr<engine::Rect>(key, index, {});
}

int LMValue::getLength(const std::string& key) {
    LMValueObject* value = getInstance()->find(key);
    return value ? value->size() : 0;
}

} // namespace lorimat
