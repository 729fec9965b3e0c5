#include "platform/scene/AssetRoots.h"

#include <cstdlib>
#include <system_error>

namespace px {

std::filesystem::path AssetRoots::source() {
    return choose(std::getenv("PYLONIX_ASSETS"), programDir(), PX_ASSET_DIR);
}

std::filesystem::path AssetRoots::generated() {
    return choose(std::getenv("PYLONIX_GENERATED_ASSETS"), programDir(), PX_GENERATED_ASSET_DIR);
}

std::filesystem::path AssetRoots::programDir() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path AssetRoots::installedDir(const std::filesystem::path& programDir) {
    return programDir.parent_path() / "share" / "pylonix";
}

std::filesystem::path AssetRoots::choose(const char* override,
                                         const std::filesystem::path& programDir,
                                         const std::filesystem::path& buildTree) {
    if (override != nullptr && *override != '\0')
        return override;
    // An installed tree is known by its scenes: a bin/ folder of some other program's prefix
    // (/usr/bin beside an unrelated share/pylonix) must hold the game's own data to count.
    if (!programDir.empty()) {
        std::filesystem::path installed = installedDir(programDir);
        std::error_code error;
        if (std::filesystem::is_directory(installed / "scenes", error))
            return installed;
    }
    return buildTree;
}

}  // namespace px
