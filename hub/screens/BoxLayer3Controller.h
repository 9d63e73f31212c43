#pragma once

#include "hub/screens/BoxHubController.h"

/// The hub of ages one to three.
class BoxLayer3Controller : public BoxHubController {
    LM_CLASS_DECLARE(BoxLayer3Controller)

public:
    BoxLayer3Controller();

protected:
    BoxHubModel* createModel() override;
};
