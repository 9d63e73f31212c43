#pragma once

#include "engine/nodes/LabelAtlas.h"
#include "framework/core/LMObject.h"

#include <string>

namespace lorimat {

/// Label drawn from a character map image of equal cells (engine::LabelAtlas). Autoreleased at creation.
class LMLabelAtlas : public engine::LabelAtlas, public LMObject {
    LM_CLASS_DECLARE(LMLabelAtlas)

public:
    /// Autoreleased; null (logged by the engine) when the map cannot be loaded.
    static LMLabelAtlas* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startChar);

protected:
    LMLabelAtlas() = default;
};

} // namespace lorimat
