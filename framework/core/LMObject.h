#pragma once

#include "framework/core/LMBaseObject.h"
#include "framework/core/LMClass.h"

#include <string>

namespace lorimat {

class LMBaseModel;
class LMNotification;

/// Object base mixed into every framework class beside an engine base.
class LMObject : public LMBaseObject {
    LM_CLASS_DECLARE(LMObject)

public:
    /// A new object of the registered class, or null for an unknown name or a class that cannot be made.
    /// The caller owns it with the references its constructor gave.
    static LMObject* getObject(const std::string& name);
    /// A new model of the registered class (autoreleased by its constructor), or null for an unknown name or a
    /// class that is no model; nothing is made then.
    static LMBaseModel* getModel(const std::string& name);
    /// Hands the notification to the current controller; nothing without one.
    static void postNotification(LMNotification* notification, const std::string& name);
};

} // namespace lorimat
