/*
 * Starts the Python test server on first use, shares it across the program, and builds addresses
 * on its port.
 */
#include "TestHttpServer.h"

TestHttpServer::TestHttpServer() : process_({LM_PYTHON3, LM_HTTP_SERVER}) {}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(process_.port()) + path;
}

TestHttpServer& TestHttpServer::shared() {
    static TestHttpServer server;
    return server;
}
