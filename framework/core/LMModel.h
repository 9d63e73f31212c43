#pragma once

#include "framework/core/LMBaseModel.h"

#include <string>

namespace lorimat {

/// Model base of the hub's models and of mediators.
class LMModel : public LMBaseModel {
    LM_CLASS_DECLARE(LMModel)

public:
    LMModel() = default;
};

} // namespace lorimat
