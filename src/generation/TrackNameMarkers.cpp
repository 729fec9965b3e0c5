#include "generation/TrackNameMarkers.h"

#include <cctype>

const std::string TrackNameMarkers::LAST_MARKER = "_LAST_";
const std::string TrackNameMarkers::BONUS_MARKER = "БОНУС";

namespace {
// A whole number written with an optional leading minus and digits only; nothing else reads.
bool readWhole(const std::string& text, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size())
        return false;
    int result = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        result = result * 10 + (text[i] - '0');
    }
    value = negative ? -result : result;
    return true;
}
}  // namespace

int TrackNameMarkers::angleOf(const std::string& name) {
    if (name.size() < 3)
        return 0;
    const size_t start = name.size() - 3;
    int angle = 0;
    if (!readWhole(name.substr(start), angle))
        return 0;
    // Three characters hold "-45" and "-90"; the two wider angles need the minus before them.
    if ((angle == 180 || angle == 135) && start > 0 && name[start - 1] == '-')
        angle = -angle;
    return angle;
}

bool TrackNameMarkers::isLast(const std::string& name) {
    return name.find(LAST_MARKER) != std::string::npos;
}

bool TrackNameMarkers::isBonus(const std::string& name) {
    return name.find(BONUS_MARKER) != std::string::npos;
}
