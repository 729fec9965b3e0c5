#pragma once
#include <optional>
#include <string_view>

namespace px {

// The mixer's groups: sounds and music each go through their own group, both under the master.
// A source outside both goes straight to the master.
enum class AudioGroup { Master, Sound, Music };

// "master", "sound", "music".
std::string_view audioGroupName(AudioGroup group);
// The group of a name, case-insensitive; nothing for an unknown name.
std::optional<AudioGroup> audioGroupByName(std::string_view name);

}  // namespace px
