#include "hub/screens/BoxLayer32Model.h"

#include "hub/widgets/BoxHub.h"

LM_CLASS_DEFINE(BoxLayer32Model, BoxHubModel)

BoxLayer32Model::BoxLayer32Model() : BoxHubModel(BoxHub::big()) {}
