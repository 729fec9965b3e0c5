#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace px {

// A triangle mesh on the CPU: vertices with normals, triangle indices and sub-meshes (one per
// material of the renderer that draws it). A triangle's front is the side its corners turn
// about by the right-hand rule: (b - a) x (c - a) points out of the front.
class MeshData {
public:
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
    };
    // A run of the index list.
    struct Submesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;

    // Computes the bounds, adds one sub-mesh over all indices if there is none, and gives the
    // mesh a serial of its own. Call once the mesh is complete.
    void finish();
    // Whether GL can draw it safely: whole triangles, every index naming a vertex, every
    // sub-mesh inside the index list. Otherwise `problem` says what is wrong.
    bool valid(std::string& problem) const;

    // Unique for the process: the GPU copies of meshes are keyed by it, not by address, so a
    // mesh made where a freed one lived is never drawn with the old one's buffers.
    uint64_t serial() const { return serial_; }
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }
    glm::vec3 boundsCentre() const { return (boundsMin_ + boundsMax_) * 0.5f; }
    // The radius of the sphere around boundsCentre() that holds every vertex.
    float boundsRadius() const { return boundsRadius_; }
    size_t triangleCount() const { return indices.size() / 3; }

private:
    uint64_t serial_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    float boundsRadius_ = 0;
};

}  // namespace px
