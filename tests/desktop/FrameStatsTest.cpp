/*
 * Pins the nearest-rank percentiles of FrameStats and the exact text of its summary line.
 */
#include "desktop/FrameStats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStats, NearestRankPercentiles) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i)
        hundred.push_back(i);
    struct Case {
        std::vector<double> values;
        double p, expected;
    };
    // The rank is p percent of the count, rounded up: for two values, 50 gives rank 1 and 51 gives
    // 1.02, so rank 2. A p of 0 still answers the smallest value and an empty list answers 0. The
    // hundred values run downwards, so the input need not be sorted.
    const Case cases[] = {{hundred, 50, 50}, {hundred, 99, 99}, {hundred, 100, 100}, {hundred, 0, 1},
                          {{7}, 99, 7},      {{}, 50, 0},       {{1, 2}, 50, 1},     {{1, 2}, 51, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(desktop::FrameStats::percentile(c.values, c.p), c.expected) << c.p;
}

TEST(FrameStats, LineHasTheExactShape) {
    desktop::FrameStats stats;
    stats.addFrame(1.25, 2.5, 3);
    stats.addFrame(0.75, 1.5, 5);
    std::string line = stats.line(4, 4096, 12345);
    // With two frames the median is the lower value, 0.750, and not the average.
    EXPECT_EQ(line, "frames 2 update_ms_p50 0.750 update_ms_p99 1.250 draw_ms_p50 1.500 draw_ms_p99 2.500 "
                    "draw_calls_p50 3 draw_calls_max 5 textures 4 texture_bytes 4096 rss_kb 12345");
    EXPECT_GT(desktop::FrameStats::residentKb(), 0);
}

} // namespace
