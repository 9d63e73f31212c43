#pragma once

#include "framework/core/LMBaseModel.h"

#include <string>

namespace lorimat {

class LMSprite;

/// Model base of the hub's models and of mediators.
class LMModel : public LMBaseModel {
    LM_CLASS_DECLARE(LMModel)

public:
    /// Adds a sprite of the image at the value "center" to the view (retained by it); tag when positive,
    /// scale 1.25 when the content scale factor is above 1. Answers the sprite (borrowed), or null.
    LMSprite* addBackground(const std::string& image, int tag);
};

} // namespace lorimat
