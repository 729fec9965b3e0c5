#pragma once
#include <vector>

#include "synth/Echo.h"
#include "synth/Track.h"

namespace px::synth {

// A parsed recipe: everything the renderer needs, with beats already turned into seconds.
struct Recipe {
    int sampleRate = 44100;
    int channels = 1;
    double duration = 0.0;  // seconds of the clip; for loops, one exact period
    bool loop = false;      // the clip will be played looping: its end must join its start
    double peak = 0.8;      // the rendered clip is scaled so its loudest sample reaches this
    std::vector<Track> tracks;
    Echo echo;  // on the whole mix
};

}  // namespace px::synth
