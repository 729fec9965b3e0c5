#pragma once
#include <filesystem>
#include <string>

// The game's assets seen through a folder of the fuzz run's own: every asset folder is linked in
// as it is, and one asset, the input of the run, is written into it before each try.
class FuzzAssetRoot {
public:
    FuzzAssetRoot();
    ~FuzzAssetRoot();
    FuzzAssetRoot(const FuzzAssetRoot&) = delete;
    FuzzAssetRoot& operator=(const FuzzAssetRoot&) = delete;

    // Writes bytes as the asset resourceName ("scenes/Fuzz"), to be read anew.
    void write(const std::string& resourceName, const uint8_t* data, size_t size);
    // A file of the run's own folder, outside the assets (a replay file).
    std::filesystem::path file(const std::string& name) const { return dir_ / name; }

private:
    std::filesystem::path dir_;
};
