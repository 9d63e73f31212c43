#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace desktop {

/// Per-frame timings and draw calls of a run, summed up in the `--stats` line.
class FrameStats {
public:
    /// Times in milliseconds.
    void addFrame(double updateMs, double drawMs, int drawCalls);
    size_t frames() const { return update_.size(); }

    /// `frames N update_ms_p50 X update_ms_p99 X draw_ms_p50 X draw_ms_p99 X draw_calls_p50 N draw_calls_max N
    /// textures N texture_bytes N rss_kb N`
    std::string line(size_t textures, size_t textureBytes, long rssKb) const;

    /// Nearest-rank percentile (p in 0..100) of the values; 0 for none.
    static double percentile(std::vector<double> values, double p);
    /// Resident set size of this process in kB, from /proc; 0 when unknown.
    static long residentKb();

private:
    std::vector<double> update_, draw_, calls_;
};

} // namespace desktop
