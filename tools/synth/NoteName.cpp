/*
 * Turns pitch names into MIDI numbers and MIDI numbers into equal-tempered hertz, with no shared
 * state between the two.
 */
#include "synth/NoteName.h"

#include <cmath>

namespace px::synth {

namespace {

// Semitones above C of the natural notes: the position of each letter in this string.
constexpr std::string_view kLetters = "C D EF G A B";

// The blanks in the string stand for the black keys, so a space must be refused although it is
// found.
std::optional<int> letterSemitone(char letter) {
    const std::size_t at = kLetters.find(letter);
    if (at == std::string_view::npos || letter == ' ')
        return std::nullopt;
    return static_cast<int>(at);
}

}  // namespace

std::optional<int> NoteName::midi(std::string_view name) {
    if (name.size() < 2 || name.size() > 3)
        return std::nullopt;
    const auto semitone = letterSemitone(name[0]);
    if (!semitone)
        return std::nullopt;
    int accidental = 0;
    std::size_t octaveAt = 1;
    if (name[1] == '#' || name[1] == 'b') {
        accidental = name[1] == '#' ? 1 : -1;
        octaveAt = 2;
    }
    // Refuses "C#", which lacks an octave, and "C44", which has a digit too many.
    if (octaveAt + 1 != name.size())
        return std::nullopt;
    const char octave = name[octaveAt];
    if (octave < '0' || octave > '8')
        return std::nullopt;
    // "A4" gives 12 * 5 + 9 = 69.
    return 12 * (octave - '0' + 1) + *semitone + accidental;
}

double NoteName::frequency(double midiNumber) {
    return 440.0 * std::pow(2.0, (midiNumber - 69.0) / 12.0);
}

}  // namespace px::synth
