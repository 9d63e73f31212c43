#pragma once

#include "engine/nodes/LabelTTF.h"
#include "framework/core/LMObject.h"
#include "framework/view/LMTouch.h"

#include <string>

namespace lorimat {

/// Text label in the localised font (LMLocalize::getLocalizeFont), with touch through LMTouch while it is in the
/// scene. Autoreleases itself in its constructor: whoever keeps it retains it (addChild).
class LMLabel : public engine::LabelTTF, public LMObject, public LMTouch {
    LM_CLASS_DECLARE(LMLabel)

public:
    /// Autoreleased. A zero dimension fits the text on that axis.
    static LMLabel* create(const std::string& text, float fontSize, const engine::Size& dimensions = engine::Size());
    LMLabel();
    LMLabel(const std::string& text, float fontSize, const engine::Size& dimensions = engine::Size());

    void onEnter() override;
    void onExit() override;
};

} // namespace lorimat
