#pragma once

#include "framework/view/LMView.h"

namespace lorimat {

/// A view with single-touch dispatch; layer touch on unless created without.
class LMLayer : public LMView {
    LM_CLASS_DECLARE(LMLayer)

public:
    /// Autoreleased.
    static LMLayer* create(bool touchEnabled = true);
    LMLayer();
};

/// A view that dispatches every touch id on its own; layer touch on unless created without.
class LMMultiLayer : public LMView {
    LM_CLASS_DECLARE(LMMultiLayer)

public:
    /// Autoreleased.
    static LMMultiLayer* create(bool touchEnabled = true);
    LMMultiLayer();
};

} // namespace lorimat
