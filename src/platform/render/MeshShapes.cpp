#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace px {
namespace {
constexpr float kRadius = 0.5f;

uint32_t addVertex(MeshData& m, glm::vec3 position, glm::vec3 normal) {
    m.vertices.push_back({position, glm::normalize(normal)});
    return uint32_t(m.vertices.size() - 1);
}

void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A point of the ring at this segment, on the unit circle of XZ.
glm::vec3 around(int segment, int segments) {
    float angle = glm::two_pi<float>() * float(segment) / float(segments);
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A flat disc facing up or down at height y.
void addDisc(MeshData& m, int segments, float y, bool facingUp) {
    glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    uint32_t centre = addVertex(m, {0.0f, y, 0.0f}, normal);
    uint32_t first = uint32_t(m.vertices.size());
    for (int i = 0; i <= segments; ++i)
        addVertex(m, around(i, segments) * kRadius + glm::vec3(0.0f, y, 0.0f), normal);
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + uint32_t(i), b = a + 1;
        if (facingUp)
            addTriangle(m, centre, b, a);
        else
            addTriangle(m, centre, a, b);
    }
}

// A band of quads between two rings of equal vertex counts, the upper ring first in memory.
void addBand(MeshData& m, uint32_t upper, uint32_t lower, int segments, bool skipUpperPole,
             bool skipLowerPole) {
    for (int i = 0; i < segments; ++i) {
        uint32_t top0 = upper + uint32_t(i), top1 = top0 + 1;
        uint32_t bottom0 = lower + uint32_t(i), bottom1 = bottom0 + 1;
        if (!skipLowerPole)
            addTriangle(m, bottom0, top0, bottom1);
        if (!skipUpperPole)
            addTriangle(m, bottom1, top0, top1);
    }
}

// Rings of a sphere-like surface: polar angle and a vertical offset for each ring.
struct Ring {
    float polar;
    float yOffset;
};

void addRoundSurface(MeshData& m, const std::vector<Ring>& rings, int segments) {
    std::vector<uint32_t> starts;
    for (const Ring& ring : rings) {
        starts.push_back(uint32_t(m.vertices.size()));
        float s = std::sin(ring.polar), c = std::cos(ring.polar);
        for (int i = 0; i <= segments; ++i) {
            glm::vec3 dir = around(i, segments) * s + glm::vec3(0.0f, c, 0.0f);
            addVertex(m, dir * kRadius + glm::vec3(0.0f, ring.yOffset, 0.0f), dir);
        }
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        addBand(m, starts[r], starts[r + 1], segments, r == 0, r + 2 == rings.size());
}
}  // namespace

MeshData MeshShapes::cylinder(int segments, int rings, float length) {
    const float half = length * 0.5f;
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    MeshData m;
    // Rings of the wall from the top down; light is worked out at vertices, so a long pipe
    // near a point light needs rings along its length.
    std::vector<uint32_t> starts;
    for (int r = 0; r <= rings; ++r) {
        starts.push_back(uint32_t(m.vertices.size()));
        float y = half - length * float(r) / float(rings);
        for (int i = 0; i <= segments; ++i) {
            glm::vec3 n = around(i, segments);
            addVertex(m, n * kRadius + glm::vec3(0.0f, y, 0.0f), n);
        }
    }
    for (int r = 0; r < rings; ++r)
        addBand(m, starts[size_t(r)], starts[size_t(r) + 1], segments, false, false);
    addDisc(m, segments, half, true);
    addDisc(m, segments, -half, false);
    m.finish();
    return m;
}

MeshData MeshShapes::sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Ring> list;
    for (int j = 0; j <= rings; ++j)
        list.push_back({glm::pi<float>() * float(j) / float(rings), 0.0f});
    MeshData m;
    addRoundSurface(m, list, segments);
    m.finish();
    return m;
}

MeshData MeshShapes::capsule(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings + (rings % 2), 2);
    // The upper half-sphere rings are lifted by 0.5 and the lower ones lowered by 0.5; the
    // equator appears twice, and the band between the two copies is the straight wall.
    std::vector<Ring> list;
    for (int j = 0; j <= rings; ++j) {
        float polar = glm::pi<float>() * float(j) / float(rings);
        if (j <= rings / 2)
            list.push_back({polar, 0.5f});
        if (j >= rings / 2)
            list.push_back({polar, -0.5f});
    }
    MeshData m;
    addRoundSurface(m, list, segments);
    m.finish();
    return m;
}

MeshData MeshShapes::box() {
    // Each face: its normal n and two edge directions u, v with u x v = n.
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    MeshData m;
    for (const Face& f : faces) {
        glm::vec3 c = f.n * 0.5f;
        uint32_t a = addVertex(m, c + (-f.u - f.v) * 0.5f, f.n);
        uint32_t b = addVertex(m, c + (f.u - f.v) * 0.5f, f.n);
        uint32_t d = addVertex(m, c + (f.u + f.v) * 0.5f, f.n);
        uint32_t e = addVertex(m, c + (-f.u + f.v) * 0.5f, f.n);
        addTriangle(m, a, b, d);
        addTriangle(m, a, d, e);
    }
    m.finish();
    return m;
}

MeshData MeshShapes::cone(int segments) {
    segments = std::max(segments, 3);
    MeshData m;
    const float height = 1.0f;
    // The side normal leans out of the slope: (h cos, r, h sin), normalised.
    auto sideNormal = [&](float segment) {
        float angle = glm::two_pi<float>() * segment / float(segments);
        return glm::vec3(height * std::cos(angle), kRadius, height * std::sin(angle));
    };
    for (int i = 0; i < segments; ++i) {
        uint32_t base0 = addVertex(m, around(i, segments) * kRadius - glm::vec3(0, 0.5f, 0),
                                   sideNormal(float(i)));
        uint32_t tip = addVertex(m, {0.0f, 0.5f, 0.0f}, sideNormal(float(i) + 0.5f));
        uint32_t base1 = addVertex(m, around(i + 1, segments) * kRadius - glm::vec3(0, 0.5f, 0),
                                   sideNormal(float(i + 1)));
        addTriangle(m, base0, tip, base1);
    }
    addDisc(m, segments, -0.5f, false);
    m.finish();
    return m;
}

MeshData MeshShapes::plane() {
    MeshData m;
    glm::vec3 n(0, 1, 0), u(0, 0, 10), v(10, 0, 0);
    uint32_t a = addVertex(m, (-u - v) * 0.5f, n);
    uint32_t b = addVertex(m, (u - v) * 0.5f, n);
    uint32_t c = addVertex(m, (u + v) * 0.5f, n);
    uint32_t d = addVertex(m, (-u + v) * 0.5f, n);
    addTriangle(m, a, b, c);
    addTriangle(m, a, c, d);
    m.finish();
    return m;
}

MeshData MeshShapes::quad() {
    MeshData m;
    glm::vec3 n(0, 0, -1), u(0, 1, 0), v(1, 0, 0);
    uint32_t a = addVertex(m, (-u - v) * 0.5f, n);
    uint32_t b = addVertex(m, (u - v) * 0.5f, n);
    uint32_t c = addVertex(m, (u + v) * 0.5f, n);
    uint32_t d = addVertex(m, (-u + v) * 0.5f, n);
    addTriangle(m, a, b, c);
    addTriangle(m, a, c, d);
    m.finish();
    return m;
}

}  // namespace px
