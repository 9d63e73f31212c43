#pragma once

/// The clock of the hub's check intervals: LMDateUtil::getCurrentTime, or a test's clock. Engine thread.
class BoxClock {
public:
    using Source = int (*)();
    /// Seconds since the epoch.
    static int now();
    /// Null restores the real clock.
    static void setSource(Source source);

    BoxClock() = delete;
};
