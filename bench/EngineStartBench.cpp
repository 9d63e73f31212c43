// Process start to first frame: the desktop host, headless, on the game's launch, beside a bare EGL program
// (bare-egl-floor, which links EGL and GL ES alone) that makes an offscreen GL ES 2.0 context, clears it and reads
// a pixel.
//
// Both are new processes timed the same way, from the spawn to the line they write once their first frame is done.
// Counter "x_bare": the host's time over the floor's, runs interleaved; "host_before_main_ms": the part of the host's
// time spent before its main() (loading and relocating its libraries), from the time its own line reports.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from the spawn until the child writes "first frame drawn" to its standard error; -1 when it never does.
// reportedMs: the milliseconds the line itself gives ("first frame drawn 61.2 ms after start"), -1 without.
double timeToFirstFrame(std::vector<std::string> args, double* reportedMs = nullptr) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    auto started = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    double seconds = -1;
    if (spawned == 0) {
        std::string text;
        char buffer[4096];
        ssize_t got;
        while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(got));
            if (seconds < 0 && text.find("first frame drawn") != std::string::npos)
                seconds = std::chrono::duration<double>(Clock::now() - started).count();
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string reported = "first frame drawn ";
        size_t line = text.find(reported);
        if (reportedMs) *reportedMs = line == std::string::npos ? -1 : std::atof(text.c_str() + line + reported.size());
    }
    close(pipeFds[0]);
    return seconds;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    char data[] = "/tmp/lm-start-bench-XXXXXX";
    if (!mkdtemp(data)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::vector<std::string> host = {LM_HOST_PATH, "--headless", "--launch-flag", "--frames", "1",
                                           "--data",     data};
    const std::vector<std::string> floor = {LM_FLOOR_PATH};
    double hostTime = 0, floorTime = 0, beforeMain = 0;
    for (auto _ : state) {
        double inMain = -1;
        double h = timeToFirstFrame(host, &inMain);
        double f = timeToFirstFrame(floor);
        if (h < 0 || f < 0 || inMain < 0) {
            state.SkipWithError("no first frame (no EGL device?)");
            break;
        }
        hostTime += h;
        floorTime += f;
        beforeMain += h * 1e3 - inMain;
        state.SetIterationTime(h);
    }
    std::string removal = std::string("rm -rf ") + data;
    if (std::system(removal.c_str()) != 0) state.counters["cleanup_failed"] = 1;
    state.counters["x_bare"] = floorTime > 0 ? hostTime / floorTime : 0;
    state.counters["floor_ms"] = floorTime / static_cast<double>(state.iterations()) * 1e3;
    state.counters["host_before_main_ms"] = beforeMain / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
