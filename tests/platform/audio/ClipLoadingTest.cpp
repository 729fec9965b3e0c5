/*
 * Checks how a resource name becomes a clip, which names are refused and what gets logged, and how
 * a clip survives a change of output. The tests go through the process-wide engine, which the
 * fixture points at the test clips before each one. The last test switches the output itself.
 */
#include <algorithm>
#include <string>

#include "platform/audio/AudioFixture.h"
#include "platform/audio/TestClips.h"
#include "platform/scene/Log.h"

namespace px::test {
namespace {

class ClipLoadingTest : public AudioFixture {};

TEST_F(ClipLoadingTest, ClipsLoadByResourceNameOnceAndAreShared) {
    const AudioClipPtr half = clip("sounds/half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->name(), "sounds/half");
    EXPECT_EQ(half->channels(), 1);
    EXPECT_EQ(half->sampleRate(), 44100);
    EXPECT_NEAR(half->length(), TestClips::kHalf, 1e-6);
    // Comparing the pointers proves that the second load returns the same clip object and not an
    // equal copy.
    EXPECT_EQ(clip("sounds/half"), half);
    const AudioClipPtr music = clip("music/second");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->channels(), 2);
}

TEST_F(ClipLoadingTest, MissingBadAndUnsafeNamesGiveNoClip) {
    std::vector<std::string> lines;
    Log::setSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Some of these, such as "sounds/../sounds/half", would lead to a real file if resolved as
    // paths, so they must be refused for their spelling.
    for (const char* name : {"sounds/nothing", "music/half", "", "sounds/", "/sounds/half",
                             "../sounds/half", "sounds/../sounds/half", "sounds//half",
                             "sounds\\half", "sounds/broken", "sounds/quad"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(clip(name), nullptr);
    }
    // The sink writes to a local vector, so it is removed before that goes out of scope.
    Log::setSink(nullptr);
    // A missing clip is for the caller to report; a broken file is worth a line of its own.
    const auto mentions = [&](std::string_view text) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("sounds/nothing"), 0);
    EXPECT_EQ(mentions("broken"), 1);
    EXPECT_EQ(mentions("quad"), 1);
}

TEST_F(ClipLoadingTest, ClipsLoadedWithoutADeviceSoundOnceOneOpens) {
    engine().restart(AudioOutput::None);
    engine().setAssetRoot(TestClips::root());
    const AudioClipPtr tone = clip("sounds/tone");
    ASSERT_NE(tone, nullptr);
    // 0 is OpenAL's "no buffer": the clip is loaded, but no device holds its samples yet.
    EXPECT_EQ(tone->deviceBuffer(), 0u);
    AudioSource source;
    source.setClip(tone);
    source.play();
    // The restart must give the already loaded clip a buffer and keep the source playing, with no
    // second play() call.
    ASSERT_TRUE(engine().restart(AudioOutput::Loopback));
    EXPECT_NE(tone->deviceBuffer(), 0u);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace px::test
