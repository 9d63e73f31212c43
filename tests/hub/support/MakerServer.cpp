#include "hub/support/MakerServer.h"

#include "framework/Util/LMNetUtil.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace hubtest {

MakerServer::MakerServer() {
    int toServer[2], fromServer[2];
    if (pipe(toServer) != 0) return;
    if (pipe(fromServer) != 0) {
        close(toServer[0]), close(toServer[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toServer[0], STDIN_FILENO);
        dup2(fromServer[1], STDOUT_FILENO);
        close(toServer[0]), close(toServer[1]), close(fromServer[0]), close(fromServer[1]);
        execl(LM_PYTHON3, LM_PYTHON3, LM_MAKER_SERVER, "--assets", LM_ASSETS_DIR, "--watch-stdin",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toServer[0]);
    close(fromServer[1]);
    stdinFd_ = toServer[1];
    if (pid_ < 0) {
        close(fromServer[0]);
        return;
    }
    // The server prints its port once it listens.
    FILE* out = fdopen(fromServer[0], "r");
    if (out) {
        if (std::fscanf(out, "%d", &port_) != 1) port_ = 0;
        std::fclose(out);
    }
}

MakerServer::~MakerServer() {
    if (stdinFd_ >= 0) close(stdinFd_);
    if (pid_ > 0) {
        // A stalled handler may hold it past the closed stdin.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string MakerServer::prefix() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::string MakerServer::control(const std::string& command) {
    return lorimat::LMNetUtil::sendGetRequest(prefix() + "_test/" + command);
}

void MakerServer::reset() {
    control("reset");
}

void MakerServer::fault(const std::string& route, const std::string& mode) {
    control("fault?path=" + route + "&mode=" + mode);
}

void MakerServer::catalogue(long time, int count) {
    control("catalogue?time=" + std::to_string(time) + "&count=" + std::to_string(count));
}

int MakerServer::hits(const std::string& route) {
    nlohmann::json all = nlohmann::json::parse(control("hits"), nullptr, false);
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
    static MakerServer server;
    return server;
}

} // namespace hubtest
