/*
 * Turns clock readings taken around frames into the report's timing section. One shared instance
 * is reset by begin, fed during the run and closed by end, which copies the totals out of the
 * world so that the report can be built without it. Times of the frame alone and of the frame with
 * its finished picture go to separate histograms.
 */
#include "platform/app/RunPerf.h"

#include "platform/scene/Report.h"
#include "platform/scene/World.h"

namespace px {
namespace {
double msBetween(RunPerf::Clock::time_point a, RunPerf::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

ReportValue describe(const FrameTimeHistogram& h) {
    // With no samples the entry stays a default value, so zeros are not mistaken for measured
    // times.
    if (h.count() == 0)
        return ReportValue();
    ReportValue out;
    out["median"] = h.percentile(0.5);
    out["p99"] = h.percentile(0.99);
    out["max"] = h.max();
    return out;
}

[[maybe_unused]] const bool gPerfSection = [] {
    Report::addSection("perf", [](ReportValue& r) {
        const RunPerf& perf = RunPerf::current();
        ReportValue& p = r["perf"];
        p["frames"] = perf.frames();
        p["fixedSteps"] = perf.fixedSteps();
        p["wallSeconds"] = perf.wallSeconds();
        p["simulatedSeconds"] = perf.simulatedSeconds();
        // 10 simulated seconds in 2 wall seconds give 5; before end has run, wall time is zero and
        // the ratio is 0.
        p["speedVsRealTime"] =
            perf.wallSeconds() > 0 ? perf.simulatedSeconds() / perf.wallSeconds() : 0.0;
        p["frameMs"] = describe(perf.cpu());
        p["frameWithGpuMs"] = describe(perf.withGpu());
    });
    return true;
}();
}  // namespace

RunPerf& RunPerf::current() {
    static RunPerf perf;
    return perf;
}

void RunPerf::begin() {
    *this = RunPerf();
    begun_ = Clock::now();
}

void RunPerf::frameDone(Clock::time_point started, Clock::time_point worldDone) {
    cpu_.add(msBetween(started, worldDone));
}

void RunPerf::frameFinished(Clock::time_point started, Clock::time_point finished) {
    withGpu_.add(msBetween(started, finished));
}

void RunPerf::end(const World& world) {
    wallSeconds_ = std::chrono::duration<double>(Clock::now() - begun_).count();
    frames_ = world.frameCount();
    fixedSteps_ = world.fixedStepCount();
    simulatedSeconds_ = world.unscaledTime();
}

}  // namespace px
