#pragma once
#include <string>

namespace px {

// The resource name of an asset ("templates/pipes/concrete", "sounds/bomb") held in a field.
// Scene data checks that the asset exists when the field is loaded.
struct AssetRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const AssetRef&) const = default;
};

}  // namespace px
