/*
 * Supplies the class definition of LMProxy, naming LMObject as its base.
 */
#include "framework/core/LMProxy.h"

namespace lorimat {

LM_CLASS_DEFINE(LMProxy, LMObject)

} // namespace lorimat
