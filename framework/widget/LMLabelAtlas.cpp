/*
 * Creates the label in two steps: on a failed load the half-built object is released at once,
 * since autorelease has not been called yet.
 */
#include "framework/widget/LMLabelAtlas.h"

namespace lorimat {

LM_CLASS_DEFINE(LMLabelAtlas, LMObject)

LMLabelAtlas* LMLabelAtlas::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                   unsigned itemHeight, unsigned startChar) {
    auto* label = new LMLabelAtlas;
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

} // namespace lorimat
