#pragma once

#include "framework/core/LMController.h"

/// The about screen, pushed over the hub: the maker's copyright line, the version and an introduction, a back
/// button that pops it and a feedback button.
class BoxLayer4Controller : public lorimat::LMController {
    LM_CLASS_DECLARE(BoxLayer4Controller)

public:
    BoxLayer4Controller() = default;

    void onPreLoad() override;
    lorimat::LMView* View() override;
    void startup() override;
    void onResUnload() override;

    static const char* const kTextures[3];
};
