/*
 * Implements run-time class records linked through their superclasses: lookup and registration go
 * through the LMClassManager map, newInstance calls the stored factory, and the type checks walk
 * the superclass chain.
 */
#include "framework/core/LMClass.h"

#include "framework/core/LMBaseObject.h"
#include "framework/core/LMClassManager.h"

#include <utility>

namespace lorimat {

LMClass::LMClass(Factory factory, std::string name, const LMClass* superclass)
    : factory_(factory), name_(std::move(name)), superclass_(superclass) {}

LMClass::~LMClass() = default;

const LMClass* LMClass::forName(const std::string& name) {
    return LMClassManager::getInstance()->getClass(name);
}

void LMClass::addClass(const std::string& name, LMClass* cls) {
    LMClassManager::getInstance()->setClass(name, cls);
}

LMObject* LMClass::newInstance() const {
    return factory_ ? factory_() : nullptr;
}

bool LMClass::isInstance(const LMBaseObject* object) const {
    if (!object) return false;
    return object->getClass() && object->getClass()->isSubclassOf(this);
}

// The walk starts at the record itself, so a class counts as its own subclass; a null ancestor
// never matches, because the loop ends first.
bool LMClass::isSubclassOf(const LMClass* ancestor) const {
    for (const LMClass* record = this; record; record = record->superclass_)
        if (record == ancestor) return true;
    return false;
}

} // namespace lorimat
