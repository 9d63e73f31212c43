#pragma once

#include <map>
#include <string>
#include <vector>

namespace lorimat {

/// Base of every stored configuration value; holds the registry of value types.
class LMValueObject {
public:
    using Creator = LMValueObject* (*)(const std::string& text);
    using ArrayCreator = LMValueObject* (*)(const std::vector<std::string>& texts);

    virtual ~LMValueObject();
    /// Number of elements held.
    virtual int size() const { return 0; }

    static std::map<std::string, Creator> createMap;
    static std::map<std::string, ArrayCreator> createArrayMap;

    /// Registers the seven built-in types and their arrays; running it again stores the same entries.
    static void init();
    /// Stores the creator under the type name and, when given, the array creator under type + "Array".
    static void registerType(const std::string& type, Creator creator, ArrayCreator arrayCreator);
};

} // namespace lorimat
