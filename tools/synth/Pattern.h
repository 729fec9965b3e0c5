#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace px::synth {

// One sounding step of a pattern, counted in steps from the pattern's start.
struct PatternStep {
    double offset = 0.0;  // steps
    double length = 1.0;  // steps
    int midi = -1;        // -1 for a hit at the voice's own frequency
    double velocity = 1.0;
};

// A note pattern written as text, one token per step, separated by spaces:
//   C4 F#3 Bb2   a note (":2" after any token makes it last two steps)
//   x  X         a hit at the instrument's own pitch, soft and accented (drums)
//   -  .         a rest
//   ~            holds the previous note one step longer
//   |            a bar line, for the reader only
class Pattern {
public:
    // Parses a pattern; throws std::invalid_argument naming the bad token.
    explicit Pattern(std::string_view text);

    const std::vector<PatternStep>& steps() const { return steps_; }
    // Total length in steps, rests included.
    double length() const { return length_; }

private:
    void addToken(std::string_view token);

    std::vector<PatternStep> steps_;
    double length_ = 0.0;
    bool lastWasNote_ = false;
};

}  // namespace px::synth
