#include "platform/audio/AudioFixture.h"

#include <cmath>
#include <cstdlib>

#include "platform/audio/TestClips.h"
#include "platform/scene/Log.h"

namespace px::test {

namespace {

// Tests must never make noise on a developer's speakers: unless told otherwise, OpenAL Soft
// opens its silent null device (as on CI). This runs before any test opens the engine.
const bool kSilentByDefault = [] {
    setenv("ALSOFT_DRIVERS", "null", 0);
    Log::setMuted(true);
    return true;
}();

}  // namespace

void AudioFixture::SetUp() {
    (void)kSilentByDefault;
    engine().restart(output());
    engine().setAssetRoot(TestClips::root());
    engine().mixer().reset();
    engine().resumeAll();
    engine().recorder().clear();
    engine().recorder().setEnabled(true);
    start_ = engine().clock();
}

void AudioFixture::TearDown() {
    engine().recorder().setEnabled(false);
    engine().recorder().clear();
    engine().setAssetRoot(PX_TEST_BINARY_DIR "/assets");
}

void AudioFixture::advance(double seconds, double step) {
    const auto steps = static_cast<long>(std::llround(seconds / step));
    for (long i = 0; i < steps; ++i)
        engine().update(step);
}

AudioClipPtr AudioFixture::clip(std::string_view name) {
    return engine().loadClip(name);
}

std::vector<AudioEventKind> AudioFixture::kinds() {
    std::vector<AudioEventKind> result;
    for (const AudioEvent& event : engine().recorder().events())
        result.push_back(event.kind);
    return result;
}

}  // namespace px::test
