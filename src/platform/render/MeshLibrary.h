#pragma once
#include <memory>
#include <string>

#include "platform/render/MeshData.h"

namespace px {

// Meshes by resource name ("meshes/cylinder"), each read once and shared by every renderer
// that names it. Registers the checker of the "meshes" asset folder.
class MeshLibrary {
public:
    // Throws DataError on bad data.
    static std::shared_ptr<const MeshData> load(const std::string& resourceName);
    // Null when the mesh cannot be read; the problem is logged once per name.
    static std::shared_ptr<const MeshData> tryLoad(const std::string& resourceName);
    // Forgets every mesh (tests that switch asset roots).
    static void clear();
};

}  // namespace px
