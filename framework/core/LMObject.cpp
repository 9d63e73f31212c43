/*
 * Creates objects by registered class name and passes notifications to whichever controller the
 * director currently reports.
 */
#include "framework/core/LMObject.h"

#include "framework/core/LMBaseModel.h"
#include "framework/core/LMController.h"
#include "framework/core/LMDirector.h"

namespace lorimat {

LM_CLASS_DEFINE(LMObject, LMBaseObject)

LMObject* LMObject::getObject(const std::string& name) {
    const LMClass* cls = LMClass::forName(name);
    return cls ? cls->newInstance() : nullptr;
}

LMBaseModel* LMObject::getModel(const std::string& name) {
    const LMClass* cls = LMClass::forName(name);
    // Testing the class first means a mismatched name never runs a constructor; the cast below
    // could only reject an object that already exists.
    if (!cls || !cls->isSubclassOf(LMBaseModel::registerClass())) return nullptr;
    return dynamic_cast<LMBaseModel*>(cls->newInstance());
}

void LMObject::postNotification(LMNotification* notification, const std::string& name) {
    if (LMController* controller = LMDirector::getInstance()->getCurrentController())
        controller->handleNotification(notification, name);
}

} // namespace lorimat
