/*
 * Each add helper creates a named object in the caller's world, places it, puts one behaviour on
 * it and returns that behaviour, so a test can go on to change whatever the arguments don't cover.
 */
#pragma once
// Small scenes built in code for the render tests: objects with the real behaviours on them.
#include <glm/glm.hpp>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace render_test {

// Fields not set here keep the Material defaults; a test sets emission or specular on the returned
// copy before handing it to addMesh.
inline px::Material colour(glm::vec4 rgba, px::BlendMode blend = px::BlendMode::Opaque,
                           bool lit = true) {
    px::Material m;
    m.color = rgba;
    m.blend = blend;
    m.lit = lit;
    return m;
}

// A camera at `position` looking along +Z (turned by Euler degrees).
inline px::Camera* addCamera(px::World& world, const std::string& name, glm::vec3 position,
                             glm::vec3 euler = glm::vec3(0.0f)) {
    px::Object* o = world.createObject(name);
    o->setLocalPosition(position);
    o->setLocalEulerAngles(euler);
    return o->addBehaviour<px::Camera>();
}

// Position and scale are local, so under a parent they are relative to it. A negative scale
// mirrors the mesh.
inline px::MeshRenderer* addMesh(px::World& world, const std::string& name, const std::string& mesh,
                                 glm::vec3 position, const px::Material& material,
                                 glm::vec3 scale = glm::vec3(1.0f), px::Object* parent = nullptr) {
    px::Object* o = world.createObject(name, parent);
    o->setLocalPosition(position);
    o->setLocalScale(scale);
    auto* r = o->addBehaviour<px::MeshRenderer>();
    r->setMesh({mesh});
    // The list holds one material, and a later setMaterials call can swap it.
    r->setMaterials({material});
    return r;
}

// The light shines along its turned +Z: euler {0, -45, 0} sends it towards -X and +Z, so it comes
// from the right of a camera looking along +Z.
inline px::Light* addLight(px::World& world, const std::string& name, px::LightType kind,
                           glm::vec3 position, glm::vec3 euler, float intensity = 1.0f) {
    px::Object* o = world.createObject(name);
    o->setLocalPosition(position);
    o->setLocalEulerAngles(euler);
    auto* l = o->addBehaviour<px::Light>();
    l->kind = kind;
    l->intensity = intensity;
    return l;
}

}  // namespace render_test
