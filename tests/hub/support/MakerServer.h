#pragma once

#include "tests/support/ServerProcess.h"

#include <map>
#include <string>
#include <vector>

namespace hubtest {

/// The maker's test server (maker_server.py) on 127.0.0.1 and a free port, serving the sample pack; stopped
/// by the destructor. The control calls block the calling thread (engine thread in tests: fine).
class MakerServer {
public:
    MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    bool running() const { return process_.port() > 0; }
    /// "http://127.0.0.1:<port>/": the hub's prefix address.
    std::string prefix() const;

    /// Hits, log, faults and catalogue back to the start.
    void reset();
    /// mode: "none", "404", "redirect", "stall", "truncated", "malformed", "numbers", "huge", "traversal",
    /// "mixed" (the first object of a list reply holds numbers but for its key member), "sparse" (it holds its
    /// key member only).
    void fault(const std::string& route, const std::string& mode);
    /// checkupdate.php's time; count > 0: that many generated apps in getData.php.
    void catalogue(long time, int count = 0);
    /// Requests of the route since the last reset.
    int hits(const std::string& route);
    int totalHits();
    /// Request targets as sent, in order.
    std::vector<std::string> log();

    /// The server of this test process, started on first use.
    static MakerServer& shared();

private:
    std::string control(const std::string& command);

    lmtest::ServerProcess process_;
};

} // namespace hubtest
