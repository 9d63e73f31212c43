#include "framework/core/LMObject.h"

namespace lorimat {

LM_CLASS_DEFINE(LMObject, LMBaseObject)

LMObject* LMObject::getObject(const std::string& name) {
    const LMClass* cls = LMClass::forName(name);
    return cls ? cls->newInstance() : nullptr;
}

} // namespace lorimat
