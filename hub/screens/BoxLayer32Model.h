#pragma once

#include "hub/screens/BoxHubModel.h"

/// Builder of the hub of ages three to six.
class BoxLayer32Model : public BoxHubModel {
    LM_CLASS_DECLARE(BoxLayer32Model)

public:
    BoxLayer32Model();
};
