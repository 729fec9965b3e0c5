#pragma once
#include <optional>
#include <string_view>

namespace px::synth {

// Scientific pitch names: "A4" is 440 Hz, "C4" middle C, "F#3" and "Bb2" carry accidentals.
class NoteName {
public:
    // The MIDI number of a name, or nothing if the text is not a note name.
    static std::optional<int> midi(std::string_view name);
    // Equal-tempered frequency of a MIDI number.
    static double frequency(double midiNumber);
};

}  // namespace px::synth
