#pragma once

namespace px {

// Where the audio layer sends its sound.
enum class AudioOutput {
    Default,   // the system's default device (with ALSOFT_DRIVERS=null, a silent null device)
    None,      // no device at all: everything runs and is recorded, nothing is heard
    Loopback,  // rendered into memory on request, for tests that check the actual output
};

}  // namespace px
