#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

// This thread's CPU time: on shared cores, the time other programs run does not count against either side of a
// benchmark.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

inline double seconds(ThreadCpuClock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Seconds of CPU time each side took over a benchmark's iterations.
struct InterleavedTimes {
    double engine = 0, bare = 0;
};

// Runs one engine step and one floor step each iteration, so both see the same machine load; the engine's step is
// the iteration's time.
template <class EngineStep, class FloorStep>
InterleavedTimes timeInterleaved(benchmark::State& state, EngineStep engineStep, FloorStep floorStep) {
    InterleavedTimes times;
    for (auto _ : state) {
        auto t0 = ThreadCpuClock::now();
        engineStep();
        auto t1 = ThreadCpuClock::now();
        floorStep();
        auto t2 = ThreadCpuClock::now();
        times.engine += seconds(t1 - t0);
        times.bare += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    return times;
}
