#pragma once

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"

namespace lorimat {

/// Back key opens the platform's quit dialog; menu key does nothing.
class LMKeypadDelegate : public engine::Ref, public engine::KeypadDelegate {
public:
    void keyBackClicked() override;
    void keyMenuClicked() override {}
};

} // namespace lorimat
