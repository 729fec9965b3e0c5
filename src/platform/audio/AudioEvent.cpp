/*
 * Turns recorded events into text, with fields in a fixed order and "-" in place of an empty clip
 * name.
 */
#include "platform/audio/AudioEvent.h"

#include <array>
#include <sstream>

namespace px {

std::string_view audioEventKindName(AudioEventKind kind) {
    // Indexed by the enum's value, so names must keep the order of AudioEventKind: Stolen is 8 and
    // picks the ninth entry.
    static constexpr std::array<std::string_view, 12> kNames = {
        "Play",   "Start", "Finish", "Stop",    "Pause",    "Resume",
        "Volume", "Pitch", "Stolen", "Refused", "PauseAll", "ResumeAll"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::string AudioEvent::describe() const {
    std::ostringstream out;
    out << audioEventKindName(kind) << ' ' << (clip.empty() ? "-" : clip) << " source=" << source
        << " t=" << time << " vol=" << volume << " pitch=" << pitch << " loop=" << loop
        << " group=" << audioGroupName(group) << " groupGain=" << groupGain << " delay=" << delay
        << " pos=" << position;
    return out.str();
}

}  // namespace px
