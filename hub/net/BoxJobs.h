#pragma once

/// Count of the hub's worker jobs that have started and not yet ended, so a test or a scripted run can wait
/// for them without sleeping. Any thread.
class BoxJobs {
public:
    /// Call on the engine thread before the worker starts.
    static void begin();
    /// The worker's last act.
    static void end();
    static int pending();
    /// Blocks until no job is pending or the milliseconds pass; true when none is pending.
    static bool waitIdle(int timeoutMs);

    BoxJobs() = delete;
};
