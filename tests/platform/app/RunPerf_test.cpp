// The report's "perf" section: how many frames, how long, how fast against real time, and the
// spread of the frame times, read from a histogram that holds a run of any length.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/app/FrameTimeHistogram.h"
#include "support/RunGame.h"

namespace {
struct SpreadCase {
    const char* name;
    std::vector<double> ms;
    double median, p99, max;
};

class FrameTimeSpread : public testing::TestWithParam<SpreadCase> {};

TEST_P(FrameTimeSpread, IsReadToOnePercent) {
    const SpreadCase& c = GetParam();
    px::FrameTimeHistogram h;
    for (double ms : c.ms)
        h.add(ms);
    EXPECT_NEAR(h.percentile(0.5), c.median, c.median * 0.01);
    EXPECT_NEAR(h.percentile(0.99), c.p99, c.p99 * 0.01);
    EXPECT_EQ(h.max(), c.max);
}

std::vector<double> hundredFramesWithOneStall() {
    std::vector<double> ms(99, 0.006);  // headless frames of six microseconds
    ms.push_back(2500.0);               // and one long stall
    return ms;
}

std::vector<double> oneToAThousand() {
    std::vector<double> ms;
    for (int i = 1; i <= 1000; ++i)
        ms.push_back(double(i) * 0.02);
    return ms;
}

INSTANTIATE_TEST_SUITE_P(
    RunPerf, FrameTimeSpread,
    testing::Values(SpreadCase{"OneFrame", {16.6}, 16.6, 16.6, 16.6},
                    SpreadCase{"MicrosecondsAndAStall", hundredFramesWithOneStall(), 0.006, 0.006,
                               2500.0},
                    SpreadCase{"EvenlySpread", oneToAThousand(), 10.0, 19.8, 20.0},
                    SpreadCase{"BeyondTheLastBin", {60000.0}, 60000.0, 60000.0, 60000.0}),
    [](const testing::TestParamInfo<SpreadCase>& info) { return std::string(info.param.name); });

TEST(RunPerf, AnEmptyRunReadsZeroAndIgnoresTimesThatAreNotNumbers) {
    px::FrameTimeHistogram h;
    EXPECT_EQ(h.percentile(0.5), 0.0);
    h.add(std::nan(""));
    EXPECT_EQ(h.count(), 0u);
}

// DIR in args is the run's own folder (its saved progress goes there, never the player's).
nlohmann::json perfOfRun(std::string args, const std::string& environment = "") {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_perf_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    if (size_t at = args.find("DIR"); at != std::string::npos)
        args.replace(at, 3, dir.string());
    auto report = dir / "r.json";
    testsupport::GameRun r =
        testsupport::runGame(args + " --report " + report.string(), environment);
    EXPECT_EQ(r.code, 0) << r.output;
    nlohmann::json j = nlohmann::json::parse(testsupport::readFile(report), nullptr, false);
    std::filesystem::remove_all(dir);
    return j.is_object() && j.contains("perf") ? j["perf"] : nlohmann::json();
}

TEST(RunPerf, AHeadlessRunReportsItsSpeedAndTheCpuSideOfItsFrames) {
    nlohmann::json perf = perfOfRun("--headless --frames 120");
    ASSERT_TRUE(perf.is_object());
    EXPECT_EQ(perf["frames"], 120);
    EXPECT_EQ(perf["fixedSteps"], 100);
    EXPECT_NEAR(perf["simulatedSeconds"].get<double>(), 2.0, 1e-4);
    EXPECT_GT(perf["wallSeconds"].get<double>(), 0.0);
    double speed = perf["simulatedSeconds"].get<double>() / perf["wallSeconds"].get<double>();
    EXPECT_NEAR(perf["speedVsRealTime"].get<double>(), speed, speed * 1e-6);  // as printed
    const nlohmann::json& frame = perf["frameMs"];
    EXPECT_LE(frame["median"].get<double>(), frame["p99"].get<double>());
    EXPECT_LE(frame["p99"].get<double>(), frame["max"].get<double>());
    EXPECT_TRUE(perf["frameWithGpuMs"].is_null());  // nothing was drawn
}

TEST(RunPerf, ARenderingRunAlsoReportsItsFramesWithTheGpuFinished) {
    // The GL driver keeps allocations for the life of the process: leaks are not what this
    // run is about.
    nlohmann::json perf = perfOfRun("--frames 20 --data-dir DIR",
                                    "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ");
    ASSERT_TRUE(perf.is_object());
    EXPECT_EQ(perf["frames"], 20);
    const nlohmann::json& withGpu = perf["frameWithGpuMs"];
    ASSERT_TRUE(withGpu.is_object());
    // The whole frame holds the world's part of it.
    EXPECT_GE(withGpu["max"].get<double>(), perf["frameMs"]["max"].get<double>());
}
}  // namespace
