/*
 * Bakes the meshes into one vertex list and one index list, then puts the result in their place.
 * Each part goes from its own space through the world into this object's, so parts may be moved,
 * turned or scaled. The sources are switched off only after the merged mesh is set, and stay on if
 * there was nothing to merge.
 */
#include "core/ClassCombineMeshes.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <memory>

#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

PX_REGISTER(ClassCombineMeshes) {}

void ClassCombineMeshes::start() {
    auto combined = std::make_shared<px::MeshData>();
    // Into the space of this object, so that its own transform places the whole.
    const glm::mat4 toOwn = object()->worldToLocal();
    std::vector<px::Object*> merged;
    for (px::MeshRenderer* part : object()->getBehavioursInChildren<px::MeshRenderer>()) {
        const std::shared_ptr<const px::MeshData> mesh = part->meshData();
        if (!mesh)
            continue;
        const glm::mat4 m = toOwn * part->object()->localToWorld();
        // Under uneven scaling the plain matrix would tilt normals off their surface; the inverse
        // transpose keeps them perpendicular, and normalize below restores their length.
        const glm::mat3 n = glm::inverseTranspose(glm::mat3(m));
        // Indices count from the part's own first vertex: after 24 merged vertices, its index 0
        // must become 24.
        const auto base = uint32_t(combined->vertices.size());
        for (const px::MeshData::Vertex& v : mesh->vertices)
            combined->vertices.push_back(
                {glm::vec3(m * glm::vec4(v.position, 1.0f)), glm::normalize(n * v.normal)});
        for (uint32_t i : mesh->indices)
            combined->indices.push_back(base + i);
        // This object must stay active, as it draws the result.
        if (part->object() != object())
            merged.push_back(part->object());
    }
    if (!combined->indices.empty()) {
        combined->finish();
        auto* own = getBehaviour<px::MeshRenderer>();
        if (!own)
            own = object()->addBehaviour<px::MeshRenderer>();
        own->setMeshData(combined);
        for (px::Object* o : merged)
            o->setActive(false);
    }
    world().destroy(this);
}
