/*
 * Chooses which mesh and materials an object is drawn with. A mesh set at run time wins over the
 * named asset, which is fetched from MeshLibrary on first request and remembered by name. Material
 * reads tolerate a bad index silently, while indexed writes go through one check that logs and
 * refuses it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshLibrary.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

namespace px {

// A friend of MeshRenderer, so that the field macros can reach its private members.
struct MeshRendererFields {
    static void describe(ClassBuilder<MeshRenderer>& r) {
        PX_FIELD(mesh);
        PX_FIELD(materials);
    }
};

PX_REGISTER(MeshRenderer) {
    MeshRendererFields::describe(r);
}

// Drops the run-time mesh, which would otherwise keep hiding the named one.
void MeshRenderer::setMesh(const AssetRef& resource) {
    mesh = resource;
    runtimeMesh_.reset();
}

void MeshRenderer::setMeshData(std::shared_ptr<const MeshData> data) {
    std::string problem;
    if (data && !data->valid(problem)) {
        // GL would read past its buffers: such a mesh is refused, never drawn.
        logError("MeshRenderer", "setMeshData", "object", object() ? object()->name() : "?",
                 "problem", problem);
        data.reset();
    }
    runtimeMesh_ = std::move(data);
}

std::shared_ptr<const MeshData> MeshRenderer::meshData() const {
    if (runtimeMesh_)
        return runtimeMesh_;
    if (mesh.empty())
        return nullptr;
    // The name is stored even when loading gave null, so a broken mesh is not read again on each
    // call, only after the name changes.
    if (loadedName_ != mesh.path) {
        loaded_ = MeshLibrary::tryLoad(mesh.path);
        loadedName_ = mesh.path;
    }
    return loaded_;
}

std::string MeshRenderer::meshName() const {
    return runtimeMesh_ ? "(runtime)" : mesh.path;
}

const Material* MeshRenderer::material(int index) const {
    return index >= 0 && index < materialCount() ? &materials[size_t(index)] : nullptr;
}

void MeshRenderer::setMaterial(int index, const Material& value) {
    if (validIndex(index, "setMaterial"))
        materials[size_t(index)] = value;
}

const Material& MeshRenderer::materialForSubmesh(int submesh) const {
    if (materials.empty())
        return defaultMaterial();
    // Clamps at both ends: with 3 materials, sub-mesh 5 gets material 2 and sub-mesh -1 gets
    // material 0. The empty list has returned above, so size() - 1 cannot wrap.
    size_t i = std::min(size_t(std::max(submesh, 0)), materials.size() - 1);
    return materials[i];
}

glm::vec4 MeshRenderer::color(int index) const {
    const Material* m = material(index);
    return m ? m->color : glm::vec4(0.0f);
}

void MeshRenderer::setColor(int index, const glm::vec4& value) {
    if (validIndex(index, "setColor"))
        materials[size_t(index)].color = value;
}

glm::vec4 MeshRenderer::emission(int index) const {
    const Material* m = material(index);
    return m ? m->emission : glm::vec4(0.0f);
}

void MeshRenderer::setEmission(int index, const glm::vec4& value) {
    if (validIndex(index, "setEmission"))
        materials[size_t(index)].emission = value;
}

// Unlike setColor(0, value), stays silent when there is no material to colour.
void MeshRenderer::setAnimatedColor(const glm::vec4& value) {
    if (!materials.empty())
        materials[0].color = value;
}

const Material& MeshRenderer::defaultMaterial() {
    static const Material white;
    return white;
}

bool MeshRenderer::validIndex(int index, const char* operation) const {
    if (index >= 0 && index < materialCount())
        return true;
    logWarning("MeshRenderer", operation, "object", object() ? object()->name() : "?", "index",
               index, "materials", materialCount());
    return false;
}

}  // namespace px
