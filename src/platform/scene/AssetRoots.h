#pragma once
#include <filesystem>

namespace px {

// Where the game's assets are. PYLONIX_ASSETS (PYLONIX_GENERATED_ASSETS for the rendered sounds)
// wins; then the share/pylonix folder beside an installed program (<prefix>/bin/pylonix reads
// <prefix>/share/pylonix); then the tree the program was built from, for a build folder.
class AssetRoots {
public:
    static std::filesystem::path source();
    static std::filesystem::path generated();

    // The folder of the running program ("" when the system cannot tell).
    static std::filesystem::path programDir();
    // The rule itself: the override when given, the installed folder when the program sits in
    // an installed tree, the build tree otherwise.
    static std::filesystem::path choose(const char* override,
                                        const std::filesystem::path& programDir,
                                        const std::filesystem::path& buildTree);
    // <prefix>/share/pylonix for a program in <prefix>/bin.
    static std::filesystem::path installedDir(const std::filesystem::path& programDir);
};

}  // namespace px
