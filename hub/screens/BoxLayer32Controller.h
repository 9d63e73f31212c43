#pragma once

#include "hub/screens/BoxHubController.h"

/// The hub of ages three to six.
class BoxLayer32Controller : public BoxHubController {
    LM_CLASS_DECLARE(BoxLayer32Controller)

public:
    BoxLayer32Controller();

protected:
    BoxHubModel* createModel() override;
};
