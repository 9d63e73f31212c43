/*
 * Shows an integer through the atlas label by turning it into decimal text.
 */
#include "framework/widget/LMLabelInt.h"

#include <string>

namespace lorimat {

LM_CLASS_DEFINE(LMLabelInt, LMLabelAtlas)

LMLabelInt* LMLabelInt::create(int value, const std::string& charMapFile, unsigned itemWidth, unsigned itemHeight) {
    auto* label = new LMLabelInt;
    if (!label->initWithString(std::to_string(value), charMapFile, itemWidth, itemHeight, '0')) {
        label->release();
        return nullptr;
    }
    // Must match the text just built: left at 0, setValue(0) on a label showing 5 would return
    // early.
    label->value_ = value;
    label->autorelease();
    return label;
}

void LMLabelInt::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    setString(std::to_string(value));
}

} // namespace lorimat
