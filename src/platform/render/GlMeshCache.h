#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "platform/render/MeshData.h"

namespace px {

// The GPU copies of meshes, keyed by each mesh's serial and dropped once the mesh is gone.
// A copy's vertex array has the mesh's attributes (position 0, normal 1) and the instance
// attributes 2 to 10 switched on with a divisor of 1; the renderer points those at the
// instance buffer before each draw.
class GlMeshCache {
public:
    struct Entry {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        std::weak_ptr<const MeshData> source;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Uploads the mesh on first use.
    const Entry& get(const std::shared_ptr<const MeshData>& mesh);
    // Frees the copies of meshes that no longer exist.
    void dropUnused();
    size_t size() const { return entries_.size(); }

private:
    static void release(Entry& entry);
    std::map<uint64_t, Entry> entries_;
};

}  // namespace px
