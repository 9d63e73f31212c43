#include "hub/screens/BoxLayer3Model.h"

#include "hub/widgets/BoxHub.h"

LM_CLASS_DEFINE(BoxLayer3Model, BoxHubModel)

BoxLayer3Model::BoxLayer3Model() : BoxHubModel(BoxHub::small()) {}
