#pragma once
#include <chrono>
#include <cstdint>

#include "platform/app/FrameTimeHistogram.h"

namespace px {

class World;

// How fast the run went, for the report's "perf" section: frames, fixed steps, wall and
// simulated time, the speed against real time, and the frame time's median, 99th percentile
// and maximum. "frameMs" is the CPU side (the world's frame); in a rendering run "frameWithGpuMs"
// also waits for the picture to be presented and GL to finish it.
class RunPerf {
public:
    using Clock = std::chrono::steady_clock;

    // The run of this program (the report reads it).
    static RunPerf& current();

    void begin();
    void frameDone(Clock::time_point started, Clock::time_point worldDone);
    void frameFinished(Clock::time_point started, Clock::time_point finished);
    void end(const World& world);

    uint64_t frames() const { return frames_; }
    uint64_t fixedSteps() const { return fixedSteps_; }
    double wallSeconds() const { return wallSeconds_; }
    double simulatedSeconds() const { return simulatedSeconds_; }
    const FrameTimeHistogram& cpu() const { return cpu_; }
    const FrameTimeHistogram& withGpu() const { return withGpu_; }

private:
    Clock::time_point begun_{};
    uint64_t frames_ = 0;
    uint64_t fixedSteps_ = 0;
    double wallSeconds_ = 0;
    double simulatedSeconds_ = 0;
    FrameTimeHistogram cpu_;
    FrameTimeHistogram withGpu_;
};

}  // namespace px
