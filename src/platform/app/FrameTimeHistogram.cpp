#include "platform/app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace px {

FrameTimeHistogram::FrameTimeHistogram() : bins_(size_t(kBins), 0) {}

int FrameTimeHistogram::binOf(double ms) {
    if (!(ms >= kFirstMs))
        return 0;
    return std::min(kBins - 1, 1 + int(std::log(ms / kFirstMs) / std::log(kGrowth)));
}

double FrameTimeHistogram::midpointOf(int bin) {
    if (bin == 0)
        return kFirstMs / 2;
    // The geometric middle of [first * g^(bin-1), first * g^bin).
    return kFirstMs * std::pow(kGrowth, double(bin) - 0.5);
}

void FrameTimeHistogram::add(double ms) {
    if (!std::isfinite(ms))
        return;
    ++bins_[size_t(binOf(ms))];
    ++count_;
    max_ = std::max(max_, ms);
}

double FrameTimeHistogram::percentile(double p) const {
    if (count_ == 0)
        return 0;
    // The smallest bin holding at least the fraction p of the frames at or below it.
    uint64_t wanted =
        std::max<uint64_t>(1, uint64_t(std::ceil(std::clamp(p, 0.0, 1.0) * double(count_))));
    uint64_t seen = 0;
    for (size_t i = 0; i < bins_.size(); ++i) {
        seen += bins_[i];
        // The last bin holds everything from 10 s on: only the longest frame says how long.
        if (seen >= wanted)
            return i + 1 == bins_.size() ? max_ : std::min(midpointOf(int(i)), max_);
    }
    return max_;
}

}  // namespace px
