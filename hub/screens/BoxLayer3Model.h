#pragma once

#include "hub/screens/BoxHubModel.h"

/// Builder of the hub of ages one to three.
class BoxLayer3Model : public BoxHubModel {
    LM_CLASS_DECLARE(BoxLayer3Model)

public:
    BoxLayer3Model();
};
