/*
 * One mutex guards one counter; begin() raises it, end() lowers it and wakes the waiters, and
 * waitIdle sleeps until it reads zero.
 */
#include "hub/net/BoxJobs.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

std::mutex& jobsLock() {
    static std::mutex lock;
    return lock;
}

std::condition_variable& jobsChanged() {
    static std::condition_variable changed;
    return changed;
}

int jobCount = 0;

} // namespace

void BoxJobs::begin() {
    std::lock_guard<std::mutex> hold(jobsLock());
    ++jobCount;
}

void BoxJobs::end() {
    std::lock_guard<std::mutex> hold(jobsLock());
    // A surplus end() must not push the count below zero, which waitIdle would not take for idle.
    if (jobCount > 0) --jobCount;
    jobsChanged().notify_all();
}

int BoxJobs::pending() {
    std::lock_guard<std::mutex> hold(jobsLock());
    return jobCount;
}

bool BoxJobs::waitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> hold(jobsLock());
    return jobsChanged().wait_for(hold, std::chrono::milliseconds(timeoutMs), [] { return jobCount == 0; });
}
