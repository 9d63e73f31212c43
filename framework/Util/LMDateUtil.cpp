#include "framework/Util/LMDateUtil.h"

#include <sys/time.h>

namespace lorimat {

int LMDateUtil::getCurrentTime() {
    return static_cast<int>(std::time(nullptr));
}

struct tm* LMDateUtil::getCurrentDate() {
    // One record per thread: the hub's workers read dates while the engine thread does.
    thread_local struct tm date;
    time_t now = std::time(nullptr);
    if (!localtime_r(&now, &date)) date = {};
    return &date;
}

std::string LMDateUtil::formatTime(const std::string& format, const struct tm* date) {
    if (!date) return "";
    char buffer[64];
    size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), date);
    return std::string(buffer, length);
}

int64_t LMDateUtil::timeByMillisecond() {
    struct timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

} // namespace lorimat
