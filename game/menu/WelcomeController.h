#pragma once

#include "framework/core/LMController.h"
#include "framework/view/LMTouchDelegate.h"

/// The lesson menu: carousel of the nine lesson cards, music toggle and the return button to the hub.
class WelcomeController : public lorimat::LMController, public lorimat::LMTouchDelegate {
    LM_CLASS_DECLARE(WelcomeController)

public:
    /// Loads both value files, the background and the 95 effects of all lessons.
    void onPreLoad() override;
    lorimat::LMView* View() override;
    void startup() override;
    void onResUnload() override;
    int getAdLayout() override;
    int getAdSize() override;

    /// The effects preloaded by onPreLoad, in load order.
    static const char* const kEffects[];
    static const int kEffectCount;
};
