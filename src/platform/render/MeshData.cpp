/*
 * Completes a mesh by deriving its bounds and serial, and checks that its indices and sub-meshes
 * fit together. finish() comes before valid(), which refuses a mesh whose serial is still 0.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <atomic>

namespace px {
namespace {
// Starts at 1 because 0 marks an unfinished mesh; atomic, so meshes finished on several threads
// get different serials.
std::atomic<uint64_t> gNextSerial{1};
}

void MeshData::finish() {
    if (submeshes.empty())
        submeshes.push_back({0, uint32_t(indices.size())});
    // Starting from the first vertex, not from zero, keeps the origin out of the box of a mesh
    // that lies away from it.
    boundsMin_ = boundsMax_ = vertices.empty() ? glm::vec3(0.0f) : vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
    glm::vec3 centre = boundsCentre();
    boundsRadius_ = 0;
    for (const Vertex& v : vertices)
        boundsRadius_ = std::max(boundsRadius_, glm::length(v.position - centre));
    serial_ = gNextSerial++;
}

bool MeshData::valid(std::string& problem) const {
    if (indices.size() % 3 != 0) {
        problem = std::to_string(indices.size()) + " indices are not whole triangles";
        return false;
    }
    for (uint32_t index : indices)
        if (index >= vertices.size()) {
            problem = "index " + std::to_string(index) + " is past the last vertex (" +
                      std::to_string(vertices.size()) + " vertices)";
            return false;
        }
    // The sum is taken in 64 bits: in 32, a first index of 4294967295 plus 3 would wrap to 2 and
    // pass.
    for (const Submesh& s : submeshes)
        if (uint64_t(s.firstIndex) + s.indexCount > indices.size() || s.indexCount % 3 != 0) {
            problem = "a sub-mesh runs outside the " + std::to_string(indices.size()) + " indices";
            return false;
        }
    if (serial_ == 0) {
        problem = "the mesh was never finished";
        return false;
    }
    return true;
}

}  // namespace px
