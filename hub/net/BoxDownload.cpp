/*
 * Claims the target path in a shared set, downloads, then gives the path up again, so different
 * paths can load in parallel.
 */
#include "hub/net/BoxDownload.h"

#include "engine/base/Log.h"
#include "framework/Util/LMNetUtil.h"

#include <mutex>
#include <set>

namespace {

std::mutex& inFlightLock() {
    static std::mutex lock;
    return lock;
}

std::set<std::string>& inFlight() {
    static std::set<std::string> paths;
    return paths;
}

} // namespace

bool BoxDownload::fetch(const std::string& url, const std::string& path) {
    {
        std::lock_guard<std::mutex> hold(inFlightLock());
        if (!inFlight().insert(path).second) {
            engine::log("BoxDownload: [%s] is already being downloaded", path.c_str());
            return false;
        }
    }
    // Runs without the lock, so a slow download does not hold up others.
    bool ok = lorimat::LMNetUtil::downloadFile(url, path);
    std::lock_guard<std::mutex> hold(inFlightLock());
    // Also done after a failure, which lets a later call try again.
    inFlight().erase(path);
    return ok;
}
