#pragma once

#include "framework/core/LMController.h"

namespace lorimat {
class LMScene;
}

/// Loading screen of the launch path: white, the loading picture, then after 0.6 s a 0.5 s cross-fade into
/// the next scene. Not registered by name.
class RunGameLoading : public lorimat::LMController {
public:
    RunGameLoading() = default;
    ~RunGameLoading() override;

    lorimat::LMView* View() override;
    void startup() override;
    int getAdLayout() override { return 0; }
    int getAdSize() override { return 0; }

    /// Retains the scene until nextScene() has switched to it.
    void setNextScene(lorimat::LMScene* scene);
    void nextScene();

private:
    lorimat::LMScene* nextScene_ = nullptr;
};
