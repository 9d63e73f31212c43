#include "hub/screens/BoxLayer32Controller.h"

#include "hub/screens/BoxLayer32Model.h"
#include "hub/widgets/BoxHub.h"

LM_CLASS_DEFINE(BoxLayer32Controller, BoxHubController)

BoxLayer32Controller::BoxLayer32Controller() : BoxHubController(BoxHub::big()) {}

BoxHubModel* BoxLayer32Controller::createModel() {
    return new BoxLayer32Model;
}
