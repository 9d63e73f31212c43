#include "hub/screens/BoxAppLists.h"

#include "hub/db/BoxDBModel.h"

namespace {

// Made at the first refresh, after BoxDBModel's cache, so it is destroyed before that cache.
struct ReleaseAtUnload {
    ~ReleaseAtUnload() { BoxDBModel::clearAppList(); }
};

} // namespace

void BoxAppLists::refresh() {
    static ReleaseAtUnload releaser;
    BoxDBModel::updateAppList();
}
