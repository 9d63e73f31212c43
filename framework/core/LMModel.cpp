#include "framework/core/LMModel.h"

namespace lorimat {

LM_CLASS_DEFINE(LMModel, LMBaseModel)

} // namespace lorimat
