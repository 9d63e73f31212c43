#pragma once

#include <map>
#include <string>

namespace lorimat {

class LMClass;

/// Name-to-record map of the class registry. Filled by static initialisers, read on the engine thread.
class LMClassManager {
public:
    static LMClassManager* getInstance();
    virtual ~LMClassManager();

    const LMClass* getClass(const std::string& name) const;
    /// Replaces an earlier record of the name; records are never freed.
    void setClass(const std::string& name, const LMClass* cls);

private:
    std::map<std::string, const LMClass*> classes_;
};

} // namespace lorimat
