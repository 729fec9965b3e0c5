#pragma once
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PixelRect.h"

namespace px {

class Camera;
class MeshRenderer;
class World;

// Works out a frame's draw list from the scene: the active cameras in depth order, each with
// what it sees (culled by layer and by its view), grouped for instancing; the lights, the
// ambient light and the fog.
class DrawListBuilder {
public:
    explicit DrawListBuilder(World& world) : world_(world) {}
    // area: where the play area lies in the target; only: draw just this camera (even when it
    // is switched off, as a render-to-image does).
    DrawList build(const PixelRect& area, const Camera* only = nullptr);

private:
    // A renderer as seen this frame, shared by every camera.
    struct Candidate {
        const MeshRenderer* renderer;
        const Object* object;
        std::shared_ptr<const MeshData> mesh;
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec3 centre;
        float radius;
        bool mirrored;
    };

    void readSettings(DrawList& list);
    void readLights(DrawList& list);
    std::vector<Candidate> readRenderers();
    DrawList::Pass makePass(const Camera& camera, const PixelRect& area);
    void fillPass(DrawList::Pass& pass, const Camera& camera, const std::vector<Candidate>& seen);
    void addParticles(DrawList::Pass& pass, const Camera& camera);

    World& world_;
};

}  // namespace px
