#pragma once

#include "tests/support/ServerProcess.h"

#include <string>

/// The Python test server (http_server.py) on 127.0.0.1, started on a free port; stopped by the destructor.
class TestHttpServer {
public:
    TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    bool running() const { return process_.port() > 0; }
    /// "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string& path) const;

    /// The server of this test process, started on first use.
    static TestHttpServer& shared();

private:
    lmtest::ServerProcess process_;
};
