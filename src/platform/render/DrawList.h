#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/BlendMode.h"
#include "platform/render/CameraClear.h"
#include "platform/render/FogMode.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/PixelRect.h"
#include "platform/scene/Handle.h"

namespace px {

class Object;

// What one frame draws, worked out without GL: readable in headless runs and by tests (what is
// drawn, by which camera, lit or not, in what colour, in which instancing group), then handed
// to the GL renderer as it is.
class DrawList {
public:
    // One object's copy of a mesh.
    struct Instance {
        Handle<Object> object;
        glm::mat4 model{1.0f};
        glm::mat3 normalMatrix{1.0f};  // inverse transpose of the model's 3x3
        glm::vec4 color{1.0f};
        glm::vec4 emission{0.0f};
        glm::vec2 specular{0.0f, 24.0f};  // the material's strength and shininess
    };
    // Copies of one sub-mesh that share everything but their transform and colours: drawn by
    // one instanced call. Mirrored copies (negative scale) turn their triangles the other way
    // round, so they form groups of their own.
    struct Group {
        std::shared_ptr<const MeshData> mesh;
        std::string meshName;
        int submesh = 0;
        BlendMode blend = BlendMode::Opaque;
        bool lit = true;
        bool mirrored = false;
        std::vector<Instance> instances;
    };
    struct Sprite {
        glm::vec3 position{0.0f};
        float size = 1;
        glm::vec4 color{1.0f};
    };
    // The particles of one system, in world space (far to near when alpha-blended).
    struct Particles {
        Handle<Object> object;
        BlendMode blend = BlendMode::Additive;
        std::vector<Sprite> sprites;
    };
    struct LightInfo {
        Handle<Object> object;
        LightType type = LightType::Directional;
        glm::vec3 position{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};  // where the light travels (directional)
        glm::vec3 color{1.0f};                  // colour times intensity
        float range = 10;
    };
    struct Fog {
        bool enabled = false;
        FogMode mode = FogMode::Linear;
        glm::vec3 color{0.5f};
        float start = 0;
        float end = 300;
        float density = 0.01f;
    };
    // One camera's view: opaque groups first, then blended groups far to near, then particles.
    struct Pass {
        Handle<Object> camera;
        std::string cameraName;
        float depth = 0;
        CameraClear clear = CameraClear::Color;
        glm::vec4 clearColor{0.0f};
        glm::vec4 skyHorizon{0.0f};  // alpha above 0: a gradient sky from it up to clearColor
        PixelRect viewport;          // in the target's pixels
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 right{1, 0, 0};
        glm::vec3 up{0, 1, 0};
        std::vector<Group> opaque;
        std::vector<Group> blended;
        std::vector<Particles> particles;
    };

    std::vector<Pass> passes;
    glm::vec3 ambient{0.2f};
    float ambientGround = 1.0f;  // the share of the ambient light on faces turned to the ground
    float exposure = 1.0f;
    bool toneCurve = false;
    Fog fog;
    std::vector<LightInfo> lights;

    size_t instanceCount() const;
    size_t groupCount() const;
    // The pass of the camera on this object, or null.
    const Pass* passOf(const Object* camera) const;
    // The instance of this object in a pass (the first when it has several sub-meshes), or null.
    static const Instance* find(const Pass& pass, const Object* object);
    // The group an object's instance is in, or null.
    static const Group* groupOf(const Pass& pass, const Object* object);
};

}  // namespace px
