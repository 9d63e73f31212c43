#include "TestHttpServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

TestHttpServer::TestHttpServer() {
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
        execl(LM_PYTHON3, LM_PYTHON3, LM_HTTP_SERVER, static_cast<char*>(nullptr));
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

TestHttpServer::~TestHttpServer() {
    if (stdinFd_ >= 0) close(stdinFd_);
    if (pid_ > 0) {
        // Closing stdin asks it to stop; a stalled handler may hold it, so make sure.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

TestHttpServer& TestHttpServer::shared() {
    static TestHttpServer server;
    return server;
}
