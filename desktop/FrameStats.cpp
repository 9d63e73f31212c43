/*
 * Collects one sample per frame in three parallel vectors and condenses them into a single line of
 * text, adding the process's memory use as read from the Linux proc file system.
 */
#include "desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace desktop {

void FrameStats::addFrame(double updateMs, double drawMs, int drawCalls) {
    update_.push_back(updateMs);
    draw_.push_back(drawMs);
    calls_.push_back(drawCalls);
}

// Takes the values by copy, because sorting must not disturb the recorded frame order.
double FrameStats::percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With 10 values, p 50 gives rank 5 and index 4; p 99 gives 9.9, rounded up to rank 10 and
    // index 9. Rank 0, from p 0, is raised to the first value.
    auto rank = static_cast<size_t>(std::ceil(p / 100.0 * values.size()));
    return values[std::min(values.size() - 1, rank > 0 ? rank - 1 : 0)];
}

long FrameStats::residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

std::string FrameStats::line(size_t textures, size_t textureBytes, long rssKb) const {
    // An empty range has no maximum to dereference, hence the 0.
    double callsMax = calls_.empty() ? 0 : *std::max_element(calls_.begin(), calls_.end());
    char text[512];
    std::snprintf(text, sizeof text,
                  "frames %zu update_ms_p50 %.3f update_ms_p99 %.3f draw_ms_p50 %.3f draw_ms_p99 %.3f "
                  "draw_calls_p50 %.0f draw_calls_max %.0f textures %zu texture_bytes %zu rss_kb %ld",
                  frames(), percentile(update_, 50), percentile(update_, 99), percentile(draw_, 50),
                  percentile(draw_, 99), percentile(calls_, 50), callsMax, textures, textureBytes, rssKb);
    return text;
}

} // namespace desktop
