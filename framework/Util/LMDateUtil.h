#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace lorimat {

/// Clock and calendar time. Safe on any thread.
class LMDateUtil {
public:
    /// Seconds since the epoch.
    static int getCurrentTime();
    /// Local calendar time of now. The record belongs to the calling thread and is overwritten by its next call.
    static struct tm* getCurrentDate();
    /// strftime into at most 63 characters; "" when the result does not fit or date is null.
    static std::string formatTime(const std::string& format, const struct tm* date);
    /// Milliseconds since the epoch, from one reading of the clock.
    static int64_t timeByMillisecond();
};

} // namespace lorimat
