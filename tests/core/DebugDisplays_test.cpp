// The developers' displays: the frame-rate counter behind its stored switch, the block averages
// of the frame rate, the advert console's twenty lines, the version text.
#include <gtest/gtest.h>

#include <memory>

#include "core/ClassDebugConsol.h"
#include "core/ClassFPS.h"
#include "core/ClassFlags.h"
#include "core/ClassGameVersion.h"
#include "core/ClassMiddleFPS.h"
#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

// Gives each test its own settings store, because the frame-rate switch is a saved setting.
// TearDown clears the current-store pointer while the store still exists and resets the static
// advert flag.
class DebugDisplays : public ::testing::Test {
protected:
    void SetUp() override {
        px::Log::setMuted(true);
        store = std::make_unique<px::PrefsStore>(dir.path());
        px::PrefsStore::setCurrent(store.get());
    }
    void TearDown() override {
        px::PrefsStore::setCurrent(nullptr);
        ClassFlags::IsDebugAdMob = false;
        px::Log::setMuted(false);
    }
    px::test::TempDir dir;
    std::unique_ptr<px::PrefsStore> store;
    px::World world;
};

TEST_F(DebugDisplays, TheFrameRateCounterShowsOnlyWhileItsSwitchIsOn) {
    ClassSharePrefs::IsShowFps(0);
    // The counter destroys its own object when the switch is off, so only a handle can be checked
    // after the frame.
    px::Handle<px::Object> off = world.createObject("FPS");
    off->addBehaviour<ClassFPS>();
    world.frame(0.02f);
    EXPECT_FALSE(off) << "it removes itself at once";
    EXPECT_EQ(ClassFPS::Fps, nullptr);

    ClassSharePrefs::IsShowFps(1);
    px::Object* on = world.createObject("FPS");
    auto* text = world.createObject("Text", on)->addBehaviour<px::Text>();
    auto* fps = on->addBehaviour<ClassFPS>();
    fps->textFPS = text;
    EXPECT_EQ(ClassFPS::Fps, fps);
    // Repeated calls let the smoothed time settle at 0.02 before it is compared. The rate is
    // rounded up, so a value slightly under 0.02 gives 51 and not 50, hence the tolerance of 1.
    for (int i = 0; i < 300; ++i)
        fps->smooth(0.02f);
    EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-6f);
    EXPECT_NEAR(fps->smooth(0.02f), 50, 1);  // the ceiling of 1 / a smoothed 0.02
    world.destroy(on);
    world.frame(0.02f);
    EXPECT_EQ(ClassFPS::Fps, nullptr);
}

// A block counts only when its thirtieth frame arrives; until the first one is complete the result
// is -1. The list of frames is then emptied for the next block.
TEST_F(DebugDisplays, TheAverageCounterAveragesBlocksOfThirtyFrames) {
    auto* middle = world.createObject("Middle")->addBehaviour<ClassMiddleFPS>();
    // The smoothed time is set to the frame time beforehand, so the block averages exactly 50 with
    // no run-in from another value.
    middle->deltaTime = 0.02f;
    for (int i = 0; i < 29; ++i)
        middle->addFrame(0.02f);
    EXPECT_EQ(middle->getResult(), -1.0f);
    middle->addFrame(0.02f);
    EXPECT_EQ(middle->countTime, 1);
    EXPECT_EQ(middle->getResult(), 50.0f);
    EXPECT_TRUE(middle->arrFpsInSecond.empty());
    middle->deltaTime = 0.04f;
    for (int i = 0; i < 30; ++i)
        middle->addFrame(0.04f);
    EXPECT_EQ(middle->countTime, 2);
    EXPECT_EQ(middle->getResult(), 37.5f);  // (50 + 25) / 2
}

TEST_F(DebugDisplays, TheAverageIsLoggedOnlyWhileTheDevelopersDisplayIsOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // A new capture for each round keeps lines from the previous one out of the count. The
        // block is averaged in both rounds; the switch decides only whether it is logged.
        px::test::LogCapture log;
        auto* middle = world.createObject("Middle")->addBehaviour<ClassMiddleFPS>();
        middle->showing = on;
        middle->deltaTime = 0.02f;
        for (int i = 0; i < 30; ++i)
            middle->addFrame(0.02f);
        EXPECT_EQ(middle->countTime, 1);
        size_t logged = 0;
        for (const auto& line : log.lines())
            logged += line.text.find("ClassMiddleFPS") != std::string::npos;
        EXPECT_EQ(logged, on ? 1u : 0u);
    }
}

// While the advert flag is off, a line is neither added nor shown. The twenty-first line empties
// the text first, so it stands alone, and the line counter is back at 0.
TEST_F(DebugDisplays, TheConsoleKeepsTwentyLinesAndClearsBeforeTheTwentyFirst) {
    px::Object* o = world.createObject("Console");
    auto* text = o->addBehaviour<px::Text>();
    auto* console = o->addBehaviour<ClassDebugConsol>();
    console->consol = text;
    console->showTextConsol("hidden");
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(text->enabled());
    ClassFlags::IsDebugAdMob = true;
    for (int i = 1; i <= 20; ++i)
        console->showTextConsol("line" + std::to_string(i));
    EXPECT_TRUE(text->enabled());
    // The line break is part of the search because "line1" alone would also match line10 to
    // line19.
    EXPECT_NE(text->text.find("line1\n"), std::string::npos);
    EXPECT_NE(text->text.find("line20"), std::string::npos);
    console->showTextConsol("line21");
    EXPECT_EQ(text->text, "\n line21");
    EXPECT_EQ(console->countTextStr, 0);
}

TEST_F(DebugDisplays, TheVersionTextShowsTheVersion) {
    px::Object* o = world.createObject("Version");
    auto* text = o->addBehaviour<px::Text>();
    o->addBehaviour<ClassGameVersion>();
    world.frame(0.02f);
    EXPECT_EQ(text->text, ClassFlags::Version);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with "v".
    EXPECT_EQ(text->text.rfind("v", 0), 0u);
}
