#pragma once
#include <cstdint>
#include <vector>

namespace px {

// Frame times of a run of any length in fixed memory: bins 1 % wide from 1 microsecond to 10 s
// (a headless frame of a few microseconds and a stalled one of seconds are both read to 1 %);
// shorter times share the first bin, longer ones the last (read as the longest frame). The
// longest is kept exactly.
class FrameTimeHistogram {
public:
    FrameTimeHistogram();
    void add(double ms);
    uint64_t count() const { return count_; }
    // The time below which the fraction p of the frames fall (0.5: the median); 0 when empty.
    double percentile(double p) const;
    double max() const { return max_; }

private:
    static constexpr double kFirstMs = 0.001;
    static constexpr double kGrowth = 1.01;
    static constexpr int kBins = 1622;  // 1 + log(10 s / 1 us) / log(1.01)
    static int binOf(double ms);
    static double midpointOf(int bin);

    std::vector<uint32_t> bins_;
    uint64_t count_ = 0;
    double max_ = 0;
};

}  // namespace px
