#pragma once

#include "engine/nodes/Scene.h"

namespace lorimat {

class LMController;
class LMView;

/// Engine scene that holds its controller (as its user object) and forwards enter and exit to it.
class LMScene : public engine::Scene {
public:
    /// Autoreleased. Takes over the reference the controller carries from its construction, so the scene alone
    /// keeps it alive; the caller must not release it. Null (and the controller released) when the scene
    /// cannot be initialised.
    static LMScene* create(LMController* controller);

    /// Borrowed.
    LMController* getController() const;
    /// Adds the view as a child (z 0, retained) and gives it to the controller.
    void setView(LMView* view);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
};

} // namespace lorimat
