#pragma once

#include "engine/base/Callback.h"
#include "framework/core/LMController.h"

namespace lorimat {

/// Blank in-between screen: runs its startup selector, waits 0.6 s, then cross-fades for 0.5 s to the next
/// scene, whose controller is prepared only then.
class LMLoadingController : public LMController {
public:
    LMLoadingController() = default;
    ~LMLoadingController() override;

    LMView* View() override;
    void startup() override;
    int getAdLayout() override { return 0; }
    int getAdSize() override { return 0; }

    /// Retains the scene until the switch to it.
    void setNextScene(LMScene* scene);
    /// Called with the loading controller.
    void setStartupSelector(const engine::ObjectSelector& selector) { startupSelector_ = selector; }
    void nextScene();

private:
    LMScene* next_ = nullptr;
    engine::ObjectSelector startupSelector_;
};

} // namespace lorimat
