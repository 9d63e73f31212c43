#pragma once

#include "framework/core/LMModel.h"
#include "hub/db/BoxDBModel.h"

#include <string>

/// Once a day at most, and once per run: asks the server for the catalogue time of the server language and,
/// when it is newer than the database's, fetches the catalogue into the app database on a worker thread.
/// The flags BoxDBModel::boxUpdating and boxUpdated tell the screens how far it is. Build it as a temporary.
class BoxCheckAppModel : public lorimat::LMModel {
public:
    /// Engine thread. Does nothing while a check runs or after one has ended in this run.
    void checkAppUpdate();

    /// The worker's body; its argument is not read.
    static void handleAppData(engine::Ref* thread);
    /// The server's catalogue time; 0 when the reply is empty or no number.
    static int getServerUpdateTime();
    /// The fetched records (one reference, owned by the caller; not autoreleased), those without an appID or
    /// with a member that is not a string left out; empty when the reply is empty or not a JSON array.
    static BoxAppList* downloadData4Server();
};
