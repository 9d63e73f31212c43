#include "hub/screens/BoxLayer3Controller.h"

#include "hub/screens/BoxLayer3Model.h"
#include "hub/widgets/BoxHub.h"

LM_CLASS_DEFINE(BoxLayer3Controller, BoxHubController)

BoxLayer3Controller::BoxLayer3Controller() : BoxHubController(BoxHub::small()) {}

BoxHubModel* BoxLayer3Controller::createModel() {
    return new BoxLayer3Model;
}
