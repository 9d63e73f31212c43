#include "framework/core/LMClassManager.h"

namespace lorimat {

LMClassManager* LMClassManager::getInstance() {
    // Never destroyed: static initialisers of other files may use it at any time.
    static LMClassManager* instance = new LMClassManager;
    return instance;
}

LMClassManager::~LMClassManager() = default;

const LMClass* LMClassManager::getClass(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

void LMClassManager::setClass(const std::string& name, const LMClass* cls) {
    classes_[name] = cls;
}

} // namespace lorimat
