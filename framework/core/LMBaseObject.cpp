#include "framework/core/LMBaseObject.h"

#include "framework/core/LMClass.h"

namespace lorimat {

const LMClass* LMBaseObject::registerClass() {
    static const LMClass* record = [] {
        if (const LMClass* existing = LMClass::forName("LMBaseObject")) return existing;
        // The root cannot be made by name: it is no LMObject.
        LMClass::addClass("LMBaseObject", new LMClass(nullptr, "LMBaseObject", nullptr));
        return LMClass::forName("LMBaseObject");
    }();
    return record;
}

const LMClass* LMBaseObject::theClass = LMBaseObject::registerClass();

const LMClass* LMBaseObject::getClass() const {
    return registerClass();
}

LMBaseObject::~LMBaseObject() = default;

} // namespace lorimat
