#pragma once
#include <memory>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/MaterialColorTarget.h"

namespace px {

// Draws a mesh with its object's transform. Scene data: mesh (a mesh asset, "meshes/cylinder"),
// materials (a list; sub-mesh i is drawn with material i, or with the last one when the list is
// shorter; an empty list draws with the default white lit material).
//
// Every renderer owns its materials: changing the colour of one pipe never changes another.
// Tweens (MaterialColorTarget) and animation clips (ColorTarget, material 0) change colours
// through the same calls as game code.
class MeshRenderer : public Behaviour, public MaterialColorTarget, public ColorTarget {
    PX_BEHAVIOUR(MeshRenderer, Behaviour)
public:
    const AssetRef& getMesh() const { return mesh; }
    void setMesh(const AssetRef& resource);
    // A mesh made at run time (a combined mesh); the renderer shares it. A mesh that fails
    // MeshData::valid() is refused (logged) and the renderer then draws nothing.
    void setMeshData(std::shared_ptr<const MeshData> data);
    // The mesh to draw: null when none is set or it cannot be read (logged once).
    std::shared_ptr<const MeshData> meshData() const;
    // The name the draw list reports: the resource name, or "(runtime)".
    std::string meshName() const;

    const std::vector<Material>& getMaterials() const { return materials; }
    void setMaterials(std::vector<Material> list) { materials = std::move(list); }
    // Null when the index is out of range.
    const Material* material(int index) const;
    // Out-of-range indices are logged and ignored.
    void setMaterial(int index, const Material& value);
    // The material sub-mesh i is drawn with.
    const Material& materialForSubmesh(int submesh) const;

    // Colours of material index; an index out of range reads transparent black and is ignored
    // (logged) when written.
    glm::vec4 color(int index = 0) const;
    void setColor(int index, const glm::vec4& value);
    glm::vec4 emission(int index = 0) const;
    void setEmission(int index, const glm::vec4& value);

    int materialCount() const override { return int(materials.size()); }
    glm::vec4 materialColor(int index) const override { return color(index); }
    void setMaterialColor(int index, const glm::vec4& value) override { setColor(index, value); }
    void setAnimatedColor(const glm::vec4& value) override;

    static const Material& defaultMaterial();

private:
    friend struct MeshRendererFields;
    bool validIndex(int index, const char* operation) const;

    AssetRef mesh;
    std::vector<Material> materials;
    std::shared_ptr<const MeshData> runtimeMesh_;
    // The mesh read for the name in `mesh`, found again whenever the name changes.
    mutable std::shared_ptr<const MeshData> loaded_;
    mutable std::string loadedName_;
};

}  // namespace px
