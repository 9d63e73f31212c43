#pragma once

// Fixture for the hub's server checks and app database: the hub fixture with a throw-away SD-card folder
// (dataFolder + "sdcard/") and data folder (dataFolder + "data/"), the language "en", the game's package name,
// a clock the test sets (setNow), empty app-list caches and idle update flags. useServer() points the hub at the
// shared maker's test server, reset. The destructor waits for the hub's workers before the folders go.

#include "hub/support/HubFixture.h"
#include "hub/support/MakerServer.h"

#include <string>

namespace hubtest {

class HubDataFixture : public HubFixture {
protected:
    HubDataFixture();
    ~HubDataFixture() override;

    /// Starts (once) and resets the maker's server and sets the hub's prefix address to it.
    MakerServer& useServer();
    static void setNow(int seconds);
    /// Blocks until no hub worker is pending, 60 s at most; false when the bound was reached.
    static bool waitForWorkers();
    /// A file's full text; "" when it cannot be read.
    static std::string readFile(const std::string& path);

    std::string sdcard;
    std::string data;
};

} // namespace hubtest
