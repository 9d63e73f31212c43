/*
 * Runs the test server as a child process and steers it over HTTP: each control call is a GET
 * below "_test/", and the counts and the log come back as JSON. Queries treat a reply that does
 * not parse as empty, so it shows up as a count of 0 and not as an exception.
 */
#include "hub/support/MakerServer.h"

#include "framework/Util/LMNetUtil.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace hubtest {

MakerServer::MakerServer() : process_({LM_PYTHON3, LM_MAKER_SERVER, "--assets", LM_ASSETS_DIR, "--watch-stdin"}) {}

std::string MakerServer::prefix() const {
    return "http://127.0.0.1:" + std::to_string(process_.port()) + "/";
}

std::string MakerServer::control(const std::string& command) {
    return lorimat::LMNetUtil::sendGetRequest(prefix() + "_test/" + command);
}

void MakerServer::reset() {
    control("reset");
}

void MakerServer::fault(const std::string& route, const std::string& mode) {
    // Both texts go into the query unescaped, so they have to be plain names.
    control("fault?path=" + route + "&mode=" + mode);
}

void MakerServer::catalogue(long time, int count) {
    control("catalogue?time=" + std::to_string(time) + "&count=" + std::to_string(count));
}

int MakerServer::hits(const std::string& route) {
    // With exceptions switched off, invalid text parses to a discarded value, which is no object
    // and so leads to 0.
    nlohmann::json all = nlohmann::json::parse(control("hits"), nullptr, false);
    // A route that is not listed counts as 0 hits.
    if (!all.is_object() || !all.contains(route)) return 0;
    return all[route].get<int>();
}

int MakerServer::totalHits() {
    nlohmann::json all = nlohmann::json::parse(control("hits"), nullptr, false);
    int total = 0;
    if (all.is_object())
        for (auto& entry : all.items())
            total += entry.value().get<int>();
    return total;
}

std::vector<std::string> MakerServer::log() {
    nlohmann::json all = nlohmann::json::parse(control("log"), nullptr, false);
    std::vector<std::string> targets;
    if (all.is_array())
        for (auto& entry : all)
            targets.push_back(entry.get<std::string>());
    return targets;
}

MakerServer& MakerServer::shared() {
    // Built on the first call and destroyed at process exit. Tests share its state, which is why
    // useServer() resets it.
    static MakerServer server;
    return server;
}

} // namespace hubtest
