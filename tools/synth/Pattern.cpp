/*
 * Parses pattern text in one pass into sounding steps placed on a time line. The constructor cuts
 * the text at blanks and hands each token to addToken, which relies on the total length so far as
 * the offset of the next step. Rests and holds add length without adding a step.
 */
#include "synth/Pattern.h"

#include <charconv>
#include <stdexcept>

#include "synth/NoteName.h"

namespace px::synth {

namespace {

// Splits "C4:2" into the symbol and its length in steps.
double tokenLength(std::string_view token, std::string_view& symbol) {
    // Without a colon, substr takes the whole token.
    const auto colon = token.find(':');
    symbol = token.substr(0, colon);
    if (colon == std::string_view::npos)
        return 1.0;
    const std::string_view digits = token.substr(colon + 1);
    double length = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    // Written as !(length > 0.0) so that a parsed NaN is refused too.
    if (error != std::errc() || end != digits.data() + digits.size() || !(length > 0.0) ||
        length > 64.0) {
        throw std::invalid_argument("bad length in token '" + std::string(token) +
                                    "' (expected ':' and a number of steps from 0 to 64)");
    }
    return length;
}

}  // namespace

Pattern::Pattern(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find_first_of(" \t\n", at);
        const std::string_view token =
            text.substr(at, end == std::string_view::npos ? end : end - at);
        if (!token.empty())
            addToken(token);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
}

void Pattern::addToken(std::string_view token) {
    if (token == "|")
        return;
    std::string_view symbol;
    const double length = tokenLength(token, symbol);
    if (symbol == "-" || symbol == ".") {
        // A hold after a rest must fail; a bar line returns earlier, so "C4 | ~" still holds.
        lastWasNote_ = false;
    } else if (symbol == "~") {
        if (!lastWasNote_) {
            throw std::invalid_argument("'~' holds a note, but no note comes before it");
        }
        // "C4 ~:2" becomes one step of length 3.
        steps_.back().length += length;
    } else if (symbol == "x" || symbol == "X") {
        steps_.push_back({length_, length, -1, symbol == "X" ? 1.0 : 0.7});
        lastWasNote_ = true;
    } else if (const auto midi = NoteName::midi(symbol)) {
        steps_.push_back({length_, length, *midi, 1.0});
        lastWasNote_ = true;
    } else {
        throw std::invalid_argument("token '" + std::string(token) +
                                    "' is not a note (C4, F#3, Bb2), a hit (x, X), a rest (-), "
                                    "a hold (~) or a bar line (|)");
    }
    // Must come last: the steps pushed above use the old total as their offset.
    length_ += length;
}

}  // namespace px::synth
