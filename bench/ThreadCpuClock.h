#pragma once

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
