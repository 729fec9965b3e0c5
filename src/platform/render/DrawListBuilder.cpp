/*
 * Turns the scene into a list of camera passes in one call to build. Settings, lights and
 * renderers are read once; the renderers become candidates with world bounds, which each camera's
 * pass then filters by layer and frustum. Opaque copies gather in one group per key, while blended
 * copies are sorted first and joined only where neighbours match, because their drawing order
 * affects the picture. Particles are read from the world again for each pass and culled by layer
 * alone.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {
namespace {
using Plane = glm::vec4;

// The six planes of a view's frustum, facing inwards (from the rows of projection x view).
std::array<Plane, 6> frustumPlanes(const glm::mat4& m) {
    // glm indexes a matrix by column first, so a row has to be gathered from four columns. A point
    // is inside the clip volume when -w <= x <= w, and likewise for y and z; row 3 plus row 0
    // states the first half of that as a plane.
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<Plane, 6> planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // With normals of unit length, the dot product with a plane is a distance in world units and
    // can be compared with a radius.
    for (Plane& p : planes)
        p /= glm::length(glm::vec3(p));
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane: at a signed distance of -3 a radius
// of 2 is dropped and a radius of 4 kept. A sphere just outside a corner of the frustum can still
// pass, which costs a draw but loses nothing.
bool sphereVisible(const std::array<Plane, 6>& planes, const glm::vec3& centre, float radius) {
    for (const Plane& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius)
            return false;
    return true;
}

PixelRect cameraViewport(const glm::vec4& rect, const PixelRect& area) {
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f),
          y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    // The edges are rounded, not the width, so cameras that share an edge leave no gap or overlap:
    // in an area 101 wide starting at 0, two halves give 0 to 51 and 51 to 101.
    int left = area.x + int(std::lround(x0 * float(area.width)));
    int bottom = area.y + int(std::lround(y0 * float(area.height)));
    int right = area.x + int(std::lround(x1 * float(area.width)));
    int top = area.y + int(std::lround(y1 * float(area.height)));
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

using GroupKey = std::tuple<uint64_t, int, int, bool, bool>;

// Whatever must be equal for copies to share a draw call belongs in this key; a new Group field
// that changes how it is drawn has to be added here too.
GroupKey keyOf(const DrawList::Group& g) {
    return {g.mesh->serial(), g.submesh, int(g.blend), g.lit, g.mirrored};
}

DrawList::Group groupFor(const std::shared_ptr<const MeshData>& mesh, const MeshRenderer& r,
                         int submesh, const Material& m, bool mirrored) {
    DrawList::Group g;
    g.mesh = mesh;
    g.meshName = r.meshName();
    g.submesh = submesh;
    g.blend = m.safeBlend();
    g.lit = m.lit;
    g.mirrored = mirrored;
    return g;
}

// The view looks down negative z, so a point at z -5 in view space is 5 ahead; one behind the
// camera gives a negative value.
float distanceAlongView(const DrawList::Pass& pass, const glm::vec3& p) {
    return -(pass.view * glm::vec4(p, 1.0f)).z;
}
}  // namespace

DrawList DrawListBuilder::build(const PixelRect& area, const Camera* only) {
    DrawList list;
    readSettings(list);
    readLights(list);
    std::vector<Candidate> seen = readRenderers();
    std::vector<const Camera*> cameras;
    if (only) {
        // Asked for by name (a render-to-image): drawn even while switched off.
        if (only->isAlive())
            cameras.push_back(only);
    } else {
        for (const Camera* c : world_.findAll<Camera>())
            if (c->isActiveAndEnabled())
                cameras.push_back(c);
    }
    // Lower depths draw first, and the stable sort leaves cameras of equal depth in the order the
    // world returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
        DrawList::Pass pass = makePass(*camera, area);
        if (pass.viewport.empty())
            continue;
        fillPass(pass, *camera, seen);
        addParticles(pass, *camera);
        list.passes.push_back(std::move(pass));
    }
    return list;
}

void DrawListBuilder::readSettings(DrawList& list) {
    const RenderSettings* s = RenderSettings::active(world_);
    if (!s)
        return;
    list.ambient = glm::vec3(s->ambientColor);
    list.ambientGround = std::clamp(s->ambientGround, 0.0f, 1.0f);
    list.fog.enabled = s->fog;
    list.fog.mode = s->fogMode;
    list.fog.color = glm::vec3(s->fogColor);
    list.fog.start = s->fogStart;
    list.fog.end = s->fogEnd;
    list.fog.density = std::max(s->fogDensity, 0.0f);
    list.toneCurve = s->toneCurve;
    // Clamping alone would let NaN through, so a value that is not finite falls back to 1.
    list.exposure = std::isfinite(s->exposure) ? std::clamp(s->exposure, 0.0f, 16.0f) : 1.0f;
}

void DrawListBuilder::readLights(DrawList& list) {
    static bool warned = false;
    for (const Light* light : world_.findAll<Light>()) {
        if (!light->isActiveAndEnabled())
            continue;
        // Tested after the enabled check, so lights that are switched off take none of the places.
        if (int(list.lights.size()) == Light::kMaxLights) {
            if (!warned)
                logWarning("DrawListBuilder", "readLights", "ignored", "lights beyond the first 8");
            warned = true;
            break;
        }
        const Object* o = light->object();
        DrawList::LightInfo info;
        info.object = o->handle();
        info.type = light->kind == LightType::Point ? LightType::Point : LightType::Directional;
        info.position = o->position();
        info.direction = glm::normalize(o->forward());
        info.color = glm::vec3(light->color) * std::max(light->intensity, 0.0f);
        info.range = std::max(light->range, 0.001f);
        list.lights.push_back(info);
    }
}

std::vector<DrawListBuilder::Candidate> DrawListBuilder::readRenderers() {
    std::vector<Candidate> out;
    for (const MeshRenderer* r : world_.findAll<MeshRenderer>()) {
        if (!r->isActiveAndEnabled())
            continue;
        std::shared_ptr<const MeshData> mesh = r->meshData();
        if (!mesh || mesh->indices.empty())
            continue;
        const Object* o = r->object();
        const glm::mat4& model = o->localToWorld();
        glm::mat3 linear(model);
        // The sign tells whether the scale mirrors: one negative axis makes it negative, two
        // cancel out. The test below is written as a negation so that NaN is skipped as well.
        float det = glm::determinant(linear);
        // A flattened object (a scale of 0) covers no pixels and has no normals to light.
        if (!(std::abs(det) > 1e-12f))
            continue;
        // The lengths of the columns are the scales along the object's axes. The largest one
        // stretches the bounding sphere, so a radius of 0.5 under a scale of (1, 3, 2) becomes
        // 1.5.
        float stretch =
            std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
        out.push_back({r, o, mesh, model, glm::inverseTranspose(linear),
                       glm::vec3(model * glm::vec4(mesh->boundsCentre(), 1.0f)),
                       mesh->boundsRadius() * stretch, det < 0});
    }
    return out;
}

DrawList::Pass DrawListBuilder::makePass(const Camera& camera, const PixelRect& area) {
    const Object* o = camera.object();
    DrawList::Pass pass;
    pass.camera = o->handle();
    pass.cameraName = o->name();
    pass.depth = camera.depth;
    pass.clear = camera.clear;
    pass.clearColor = camera.backgroundColor;
    pass.skyHorizon = camera.skyHorizonColor;
    pass.viewport = cameraViewport(camera.rect, area);
    // build drops an empty viewport only after this method returns, so a height of 0 must not
    // reach the division.
    float aspect =
        pass.viewport.height > 0 ? float(pass.viewport.width) / float(pass.viewport.height) : 1.0f;
    pass.view = camera.viewMatrix();
    pass.projection = camera.projectionMatrix(aspect);
    pass.position = o->position();
    pass.right = o->right();
    pass.up = o->up();
    return pass;
}

void DrawListBuilder::fillPass(DrawList::Pass& pass, const Camera& camera,
                               const std::vector<Candidate>& seen) {
    std::array<Plane, 6> planes = frustumPlanes(pass.projection * pass.view);
    // Maps a key to a position in pass.opaque, because pointers to its groups would break when the
    // vector grows.
    std::map<GroupKey, size_t> opaqueIndex;
    struct Blended {
        float distance;
        DrawList::Group group;  // holding this one instance
    };
    std::vector<Blended> blended;
    for (const Candidate& c : seen) {
        if (!camera.drawsLayer(c.object->layer()))
            continue;
        if (!sphereVisible(planes, c.centre, c.radius))
            continue;
        for (int s = 0; s < int(c.mesh->submeshes.size()); ++s) {
            if (c.mesh->submeshes[size_t(s)].indexCount == 0)
                continue;
            const Material& m = c.renderer->materialForSubmesh(s);
            DrawList::Instance inst{c.object->handle(), c.model,          c.normalMatrix, m.color,
                                    m.emission,         m.specularTerms()};
            DrawList::Group g = groupFor(c.mesh, *c.renderer, s, m, c.mirrored);
            if (g.blend == BlendMode::Opaque) {
                // The current size is the place a new group is about to take: with two groups
                // present, a new key gets 2. For a known key nothing is inserted and the stored
                // place is used.
                auto [it, added] = opaqueIndex.try_emplace(keyOf(g), pass.opaque.size());
                if (added)
                    pass.opaque.push_back(std::move(g));
                pass.opaque[it->second].instances.push_back(inst);
            } else {
                g.instances.push_back(inst);
                blended.push_back({distanceAlongView(pass, c.centre), std::move(g)});
            }
        }
    }
    // Opaque copies near to far: the depth test then spares the pixels hidden behind them.
    for (DrawList::Group& g : pass.opaque)
        std::stable_sort(g.instances.begin(), g.instances.end(),
                         [&pass](const DrawList::Instance& a, const DrawList::Instance& b) {
                             return distanceAlongView(pass, glm::vec3(a.model[3])) <
                                    distanceAlongView(pass, glm::vec3(b.model[3]));
                         });
    // Blended ones far to near; neighbours that share a group key are drawn in one call.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    // Copies at distances 9, 7 and 5 with keys A, B, A stay three groups, since joining the two As
    // would break the far-to-near order. Keys A, A, B give two.
    for (Blended& b : blended) {
        if (!pass.blended.empty() && keyOf(pass.blended.back()) == keyOf(b.group))
            pass.blended.back().instances.push_back(b.group.instances.front());
        else
            pass.blended.push_back(std::move(b.group));
    }
}

void DrawListBuilder::addParticles(DrawList::Pass& pass, const Camera& camera) {
    for (const ParticleSystem* ps : world_.findAll<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || ps->particleCount() == 0)
            continue;
        if (!camera.drawsLayer(ps->object()->layer()))
            continue;
        DrawList::Particles draw;
        draw.object = ps->object()->handle();
        draw.blend = ps->material.safeBlend();
        for (const ParticleSystem::Particle& p : ps->particles()) {
            // Shrunken or faded particles are dropped below, so a system with nothing else left
            // adds no entry to the pass.
            float size = ps->sizeOf(p);
            glm::vec4 color = ps->colorOf(p) * ps->material.color;
            if (size <= 0 || color.a <= 0)
                continue;
            draw.sprites.push_back({ps->worldPosition(p), size, color});
        }
        // Only alpha blending is sorted here; other modes keep the system's own order.
        if (draw.blend == BlendMode::Alpha)
            std::stable_sort(draw.sprites.begin(), draw.sprites.end(),
                             [&pass](const DrawList::Sprite& a, const DrawList::Sprite& b) {
                                 return distanceAlongView(pass, a.position) >
                                        distanceAlongView(pass, b.position);
                             });
        if (!draw.sprites.empty())
            pass.particles.push_back(std::move(draw));
    }
}

}  // namespace px
