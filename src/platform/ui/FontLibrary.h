#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Font.h"

namespace px {

// The game's fonts by name ("DejaVuSans", "DejaVuSans-Bold"): a .ttf of that name in the game's
// assets/fonts folder or among the system's DejaVu fonts (package fonts-dejavu-core). Fonts are
// opened once per pixel size and kept.
class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    static FontLibrary& get();
    // The folders searched, in order.
    static std::vector<std::filesystem::path> folders();
    // The file of a font name; empty when no folder has it (names with a path are refused).
    static std::filesystem::path find(const std::string& name);
    static bool exists(const std::string& name) { return !find(name).empty(); }

    // Null when the font is missing or unreadable (reported once per name).
    Font* font(const std::string& name, int pixelSize);
    // The named font, or the default one when it is missing.
    Font* fontOrDefault(const std::string& name, int pixelSize);

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
    std::set<std::string> reported_;
};

}  // namespace px
