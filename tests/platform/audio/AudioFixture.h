#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"

namespace px {

// Readable names in test failure messages.
inline void PrintTo(AudioEventKind kind, std::ostream* out) {
    *out << audioEventKindName(kind);
}

}  // namespace px

namespace px::test {

// Puts the process-wide engine into a known state for each test: the chosen output, the test
// clips, a default mixer, nothing paused, and a fresh recording.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The output the test runs on; the default device unless a suite says otherwise.
    virtual AudioOutput output() const { return AudioOutput::Default; }

    static AudioEngine& engine() { return AudioEngine::get(); }
    // Seconds on the engine clock since the test began.
    double now() const { return engine().clock() - start_; }
    // Runs the engine in frame-sized steps.
    static void advance(double seconds, double step = 1.0 / 60.0);
    static AudioClipPtr clip(std::string_view name);
    // The kinds of the recorded events, in order.
    static std::vector<AudioEventKind> kinds();
    // An event's time relative to the test's start.
    double at(const AudioEvent& event) const { return event.time - start_; }

private:
    double start_ = 0.0;
};

}  // namespace px::test
