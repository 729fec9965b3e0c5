#pragma once
#include <vector>

#include "synth/Echo.h"
#include "synth/Note.h"
#include "synth/VoiceSpec.h"

namespace px::synth {

// One voice and the notes it plays; effect layers become tracks too.
struct Track {
    VoiceSpec voice;
    std::vector<Note> notes;
    Echo echo;
};

}  // namespace px::synth
