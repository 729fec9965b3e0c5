#pragma once
#include <filesystem>

#include "platform/data/AssetLibrary.h"

namespace px::test {

// Points the asset library at the physics tests' own asset folder (or another) while it lives.
class PhysicsAssets {
public:
    explicit PhysicsAssets(std::filesystem::path root = defaultRoot())
        : previous_(AssetLibrary::sourceRoot()) {
        AssetLibrary::setSourceRoot(std::move(root));
    }
    ~PhysicsAssets() { AssetLibrary::setSourceRoot(previous_); }
    PhysicsAssets(const PhysicsAssets&) = delete;
    PhysicsAssets& operator=(const PhysicsAssets&) = delete;

    static std::filesystem::path defaultRoot() {
        return std::filesystem::path(PX_TEST_SOURCE_DIR) / "tests/platform/physics/assets";
    }

private:
    std::filesystem::path previous_;
};

}  // namespace px::test
