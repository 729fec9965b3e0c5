/*
 * Builds a throwaway asset tree in the system's temporary folder, points the asset library at it
 * and deletes it at the end. The constructor links or copies the real assets in, write() then
 * replaces one file of the tree before each try, and the destructor removes the whole tree. The
 * folders that take an input are real copies, because a write through a link would change the real
 * assets.
 */
#include "FuzzAssetRoot.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/data/AssetLibrary.h"
#include "platform/data/JsonFiles.h"
#include "platform/scene/Log.h"

FuzzAssetRoot::FuzzAssetRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pylonix-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside the string's own buffer, so pattern names the new folder
    // only after this call.
    if (!mkdtemp(pattern.data()))
        std::abort();
    dir_ = pattern;
    const std::filesystem::path assets = PX_ASSET_DIR;
    std::filesystem::create_directories(dir_ / "assets");
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        // The folders the inputs are written to are the run's own copies.
        const std::string name = entry.path().filename().string();
        if (name == "scenes")
            std::filesystem::copy(entry.path(), dir_ / "assets" / name,
                                  std::filesystem::copy_options::recursive);
        else if (name != "templates")
            std::filesystem::create_directory_symlink(entry.path(), dir_ / "assets" / name);
    }
    // Templates are linked one folder at a time, so templates/levels can take the input.
    std::filesystem::create_directories(dir_ / "assets/templates/levels");
    for (const auto& entry : std::filesystem::directory_iterator(assets / "templates")) {
        const std::string name = entry.path().filename().string();
        if (name == "levels")
            std::filesystem::copy(entry.path(), dir_ / "assets/templates/levels",
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        else if (entry.is_directory())
            std::filesystem::create_directory_symlink(entry.path(),
                                                      dir_ / "assets/templates" / name);
        else
            std::filesystem::create_symlink(entry.path(), dir_ / "assets/templates" / name);
    }
    px::AssetLibrary::setSourceRoot(dir_ / "assets");
    // The readers log what they refuse; thousands of tries a second would drown the output.
    px::Log::setMuted(true);
}

FuzzAssetRoot::~FuzzAssetRoot() {
    // Given an error code, remove_all reports a failure instead of throwing out of the destructor.
    // It deletes links without following them into the real assets.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void FuzzAssetRoot::write(const std::string& resourceName, const uint8_t* data, size_t size) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the name is forgotten.
    std::ofstream(dir_ / "assets" / (resourceName + ".json"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    px::JsonFiles::forget(resourceName);
}
