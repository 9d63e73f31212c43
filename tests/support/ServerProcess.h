#pragma once

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lmtest {

/// A test server run as a child process: it prints its port once it listens and stops when its stdin closes; the
/// destructor closes it and, since a stalled handler may hold the server, also sends SIGTERM. Port 0: not running.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& command) {
        int toServer[2], fromServer[2];
        if (command.empty() || pipe(toServer) != 0) return;
        if (pipe(fromServer) != 0) {
            close(toServer[0]), close(toServer[1]);
            return;
        }
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toServer[0], STDIN_FILENO);
            dup2(fromServer[1], STDOUT_FILENO);
            close(toServer[0]), close(toServer[1]), close(fromServer[0]), close(fromServer[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toServer[0]);
        close(fromServer[1]);
        stdinFd_ = toServer[1];
        if (pid_ < 0) {
            close(fromServer[0]);
            return;
        }
        FILE* out = fdopen(fromServer[0], "r");
        if (out) {
            if (std::fscanf(out, "%d", &port_) != 1) port_ = 0;
            std::fclose(out);
        }
    }
    ~ServerProcess() {
        if (stdinFd_ >= 0) close(stdinFd_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};

} // namespace lmtest
