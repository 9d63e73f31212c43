#pragma once

#include "framework/widget/LMLabelAtlas.h"

namespace lorimat {

/// Atlas label of an integer; the picture is built again only when the value changes.
class LMLabelInt : public LMLabelAtlas {
    LM_CLASS_DECLARE(LMLabelInt)

public:
    /// Autoreleased; null when the map cannot be loaded. The map's first cell is the digit "0".
    static LMLabelInt* create(int value, const std::string& charMapFile, unsigned itemWidth, unsigned itemHeight);

    void setValue(int value);
    int getValue() const { return value_; }

protected:
    LMLabelInt() = default;

private:
    int value_ = 0;
};

} // namespace lorimat
