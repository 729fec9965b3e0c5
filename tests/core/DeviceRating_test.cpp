// The device rating: a phone's from its graphics memory and processors, a desktop's from its
// GL renderer and processors, and the look the command line asks for.
#include <gtest/gtest.h>

#include "core/ClassDeviceRating.h"
#include "platform/scene/AppConfig.h"

namespace {
// Walks tables of hardware figures through the rating functions and compares each answer with the
// class's own rating strings. The last test goes through the shared config instead: SetRating
// reads the quality set there and leaves its answer in static members. It then parses short
// command lines and looks at the configs they give.
const std::string& kStandart = ClassDeviceRating::STANDART;
const std::string& kMedium = ClassDeviceRating::MEDIUM;
const std::string& kLow = ClassDeviceRating::LOW;
}  // namespace

TEST(DeviceRating, APhoneIsRatedByItsGraphicsMemoryAndProcessors) {
    // The rows sit on the edges: 127 MB is low even with 8 processors, and 512 MB is standard even
    // with one. At 128 MB the processors tip the answer, 4 giving medium and 3 low, while 129 MB
    // is medium with just 2.
    const struct {
        int memoryMb, processors;
        const std::string& rating;
    } cases[] = {
        {128, 4, kMedium}, {128, 2, kLow},       {128, 3, kLow},      {100, 8, kLow},
        {127, 8, kLow},    {511, 8, kMedium},    {512, 8, kStandart}, {512, 1, kStandart},
        {129, 2, kMedium}, {2048, 8, kStandart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.memoryMb) + " MB, " + std::to_string(c.processors));
        EXPECT_EQ(ClassDeviceRating::RatingFor(c.memoryMb, c.processors), c.rating);
    }
}

TEST(DeviceRating, ADesktopWithASoftwareRendererOrFewProcessorsIsLow) {
    // A software renderer is low even with 16 processors; a hardware one is standard at 4
    // processors and low at 3.
    const struct {
        const char* renderer;
        int processors;
        const std::string& rating;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits), 4.5 (Core Profile) Mesa 22.3.6", 16, kLow},
        {"softpipe, 3.3 (Core Profile) Mesa 22.3.6", 16, kLow},
        {"Software Rasterizer", 8, kLow},
        {"SwiftShader Device (Subzero)", 8, kLow},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2), 4.6 (Core Profile)", 8, kStandart},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2), 4.6 (Core Profile)", 4, kStandart},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2), 4.6 (Core Profile)", 3, kLow},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2, 4.6.0 NVIDIA 525.147.05", 2, kLow},
        {"", 8, kStandart},  // no window: the processors alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.renderer) + ", " + std::to_string(c.processors));
        EXPECT_EQ(ClassDeviceRating::RatingForDesktop(c.renderer, c.processors), c.rating);
    }
}

TEST(DeviceRating, TheQualityLevelNeedsAGigabyteOfMemory) {
    EXPECT_EQ(ClassDeviceRating::QualityLevelFor(1024), 1);
    EXPECT_EQ(ClassDeviceRating::QualityLevelFor(4096), 1);
    EXPECT_EQ(ClassDeviceRating::QualityLevelFor(1000), 0);
}

TEST(DeviceRating, TheCommandLineChoosesTheLook) {
    px::AppConfig& config = px::AppConfig::current();
    const std::string before = config.quality;
    config.quality = "low";
    ClassDeviceRating::SetRating();
    EXPECT_EQ(ClassDeviceRating::Rating, kLow);
    EXPECT_TRUE(ClassDeviceRating::IsDone);
    config.quality = "standard";
    // IsDone is already true here, and a second call must still pick up the changed quality.
    ClassDeviceRating::SetRating();
    EXPECT_EQ(ClassDeviceRating::Rating, kStandart);
    // The shared config is put back before the first ASSERT below, which could leave the test
    // early.
    config.quality = before;

    const char* argv[] = {"pylonix", "--quality", "medium"};
    std::string error;
    // Medium exists as a rating but is refused as an option value, and the error has to name the
    // option.
    EXPECT_FALSE(px::AppConfig::parse(3, argv, error));
    EXPECT_NE(error.find("--quality"), std::string::npos);
    argv[2] = "low";
    auto parsed = px::AppConfig::parse(3, argv, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->quality, "low");

    const char* skin[] = {"pylonix", "--skin-level", "35"};
    parsed = px::AppConfig::parse(3, skin, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->skinLevel, 35);
    // -1 marks a config that was given no skin level, and the same value typed on the command line
    // is refused below.
    EXPECT_EQ(px::AppConfig().skinLevel, -1);
    for (const char* bad : {"101", "-1", "x"}) {
        skin[2] = bad;
        EXPECT_FALSE(px::AppConfig::parse(3, skin, error)) << bad;
    }
}
