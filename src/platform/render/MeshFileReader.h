#pragma once
#include <string>

#include "platform/render/MeshData.h"

namespace px {

// Reads a mesh file (assets/meshes/NAME.json). Either a built-in shape:
//   {"shape": "cylinder", "segments": 24}      shapes: cylinder, capsule, sphere, box, cone,
//                                              plane, quad; "segments" and "rings" optional
//                                              (a cylinder's rings: bands along its height)
// or an authored model:
//   {"vertices": [[x, y, z], ...], "normals": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}
// where "normals" may be left out (smooth normals are computed) and "submeshes": [[...], [...]]
// may replace "triangles" to give one index list per material. "comment" is ignored.
// Bad data throws a DataError naming the file, the place in it and what was expected.
class MeshFileReader {
public:
    static constexpr int kMaxSegments = 256;
    static constexpr double kMaxLength = 1000.0;
    static constexpr size_t kMaxVertices = 1u << 20;

    static MeshData read(const std::string& resourceName);
};

}  // namespace px
