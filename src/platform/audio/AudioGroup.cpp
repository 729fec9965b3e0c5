/*
 * Converts between audio groups and their names, using one table for both directions.
 */
#include "platform/audio/AudioGroup.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace px {

namespace {

// The index is the group's numeric value, so the order must match AudioGroup: "Music" matches
// index 2.
constexpr std::array<std::string_view, 3> kGroupNames = {"master", "sound", "music"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal() reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: std::tolower() is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view audioGroupName(AudioGroup group) {
    return kGroupNames[static_cast<std::size_t>(group)];
}

std::optional<AudioGroup> audioGroupByName(std::string_view name) {
    for (std::size_t i = 0; i < kGroupNames.size(); ++i) {
        if (equalsIgnoringCase(name, kGroupNames[i]))
            return static_cast<AudioGroup>(i);
    }
    return std::nullopt;
}

}  // namespace px
