/*
 * Draws UI shapes from formulas. render asks coverage for each pixel centre, coverage turns the
 * signed distance into an opacity, and distance picks the formula for the kind. Rectangles,
 * ellipses and rings are measured in pixels, while symbols are built from primitives in a square
 * from -1 to 1 and scaled back afterwards. The functions keep no state, so the same arguments give
 * the same picture.
 */
#include "platform/ui/ShapeMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <utility>

namespace px {
namespace {
using glm::vec2;

// Both name lookups walk this table, so a new kind needs an entry here. The array size must match
// the entries: spare ones would hold null names, which fromName would compare.
constexpr std::array<std::pair<const char*, ShapeKind>, 16> kNames = {{
    {"rect", ShapeKind::Rect},
    {"roundedRect", ShapeKind::RoundedRect},
    {"circle", ShapeKind::Circle},
    {"ring", ShapeKind::Ring},
    {"star", ShapeKind::Star},
    {"arrow", ShapeKind::Arrow},
    {"play", ShapeKind::Play},
    {"pause", ShapeKind::Pause},
    {"restart", ShapeKind::Restart},
    {"home", ShapeKind::Home},
    {"close", ShapeKind::Close},
    {"check", ShapeKind::Check},
    {"lock", ShapeKind::Lock},
    {"sound", ShapeKind::Sound},
    {"mute", ShapeKind::Mute},
    {"menu", ShapeKind::Menu},
}};

// ---- signed distances of primitives (negative inside) ----

float box(vec2 p, vec2 half, float radius) {
    // half includes the rounded corners: the box shrinks by radius here and grows back in the
    // return. With half (3, 2) and radius 0, the point (5, 0) gives q (2, -2) and distance 2, and
    // the centre gives -2.
    vec2 q = glm::abs(p) - half + radius;
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segment(vec2 p, vec2 a, vec2 b, float radius) {
    vec2 pa = p - a, ba = b - a;
    // h is the place of the nearest point along a to b, held to the ends so that they come out
    // round. The two points must differ, or this divides by zero.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    // s cancels the winding, so the corners may come in either order. In d, x is the smallest
    // squared distance to an edge, and y is positive just when the point is on the inner side of
    // all three edges.
    float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    vec2 d = glm::min(glm::min(vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                               vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                      vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}

// An arc of radius ra and half-width rb, symmetric about +Y, open by aperture radians each side.
float arc(vec2 p, float aperture, float ra, float rb) {
    vec2 sc(std::sin(aperture), std::cos(aperture));
    p.x = std::abs(p.x);
    // Beyond the aperture the distance is taken to the arc's end point, which rounds the tips;
    // within it, to the circle of radius ra. Folding x above lets one end serve for both.
    return (sc.y * p.x > sc.x * p.y ? glm::length(p - sc * ra) : std::abs(glm::length(p) - ra)) -
           rb;
}

float star(vec2 p, float r, float rf) {
    const vec2 k1(0.809016994375f, -0.587785252292f);
    const vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    // The mirror steps fold the plane into one wedge beside the top point, so a single edge is
    // enough for the whole star. That edge runs from the tip at radius r to an inner corner at r *
    // rf: 0.98 and 0.45 put the inner corners at 0.441.
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0, 1);
    float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
    float side = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (side > 0 ? 1.0f : -1.0f);
}

vec2 rotate(vec2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float unite(float a, float b) {
    return std::min(a, b);
}
// Inside a and outside b: negating b's distance swaps its inside and outside.
float cut(float a, float b) {
    return std::max(a, -b);
}

// ---- symbols, in a square from -1 to 1 ----

float speaker(vec2 p) {
    float body = box(p - vec2(-0.55f, 0), vec2(0.18f, 0.25f), 0.04f);
    // A wedge from a point on the left, cut off where the body begins.
    float wedge = triangle(p, {-0.97f, 0.0f}, {0.0f, 0.65f}, {0.0f, -0.65f});
    // The cut at x = -0.45 falls within the body, which spans -0.73 to -0.37, so the parts overlap
    // without a seam.
    float cone = std::max(wedge, -0.45f - p.x);
    return unite(body, cone);
}

float restart(vec2 p) {
    constexpr float kRadius = 0.66f, kHalfWidth = 0.1f;
    // The ring opens at the top; the arrowhead sits at the left end and points into the gap.
    float ring = arc(rotate(p, 3.14159265f), 2.55f, kRadius, kHalfWidth);
    // Tied to the aperture above: pi - 2.55 is about 0.59, the angle between the top and the arc's
    // end. Change both together or the arrowhead leaves the ring.
    float endAngle = -0.59f;  // from +Y, towards -X
    vec2 radial(std::sin(endAngle), std::cos(endAngle));
    vec2 end = radial * kRadius;
    vec2 tangent(radial.y, -radial.x);  // clockwise
    float head = triangle(p, end + radial * 0.28f, end + tangent * 0.34f, end - radial * 0.28f);
    return unite(ring, head);
}

float lock(vec2 p) {
    float body = box(p - vec2(0, -0.3f), vec2(0.6f, 0.45f), 0.1f);
    vec2 q = p - vec2(0, 0.2f);
    float shackle = arc(q, 1.5708f, 0.36f, 0.075f);
    // The legs run from y 0.2 down to -0.1, past the body's top edge at 0.15, so the shackle joins
    // the body.
    shackle = unite(shackle, segment(q, {-0.36f, 0}, {-0.36f, -0.3f}, 0.075f));
    shackle = unite(shackle, segment(q, {0.36f, 0}, {0.36f, -0.3f}, 0.075f));
    float keyhole = glm::length(p - vec2(0, -0.25f)) - 0.11f;
    return cut(unite(body, shackle), keyhole);
}

float symbol(ShapeKind kind, vec2 p) {
    switch (kind) {
        case ShapeKind::Star:
            // Moved down by 0.06 to look centred: the top point reaches 0.92 and the lower ones
            // about -0.85, instead of 0.98 and -0.79.
            return star(p + vec2(0, 0.06f), 0.98f, 0.45f);
        case ShapeKind::Arrow:
            return unite(box(p - vec2(-0.3f, 0), vec2(0.55f, 0.17f), 0.04f),
                         triangle(p, {0.05f, 0.62f}, {0.95f, 0}, {0.05f, -0.62f}));
        case ShapeKind::Play:
            // Subtracting from a distance grows the shape by that much and rounds its corners.
            return triangle(p, {-0.5f, 0.7f}, {0.75f, 0}, {-0.5f, -0.7f}) - 0.06f;
        case ShapeKind::Pause:
            return unite(box(p - vec2(-0.35f, 0), vec2(0.17f, 0.75f), 0.06f),
                         box(p - vec2(0.35f, 0), vec2(0.17f, 0.75f), 0.06f));
        case ShapeKind::Restart:
            return restart(p);
        case ShapeKind::Home: {
            float house = unite(triangle(p, {-0.9f, 0.05f}, {0, 0.85f}, {0.9f, 0.05f}),
                                box(p - vec2(0, -0.4f), vec2(0.6f, 0.46f), 0.04f));
            // The door reaches down to -0.87, just below the wall's edge at -0.86, so it is open
            // at the bottom.
            return cut(house, box(p - vec2(0, -0.55f), vec2(0.17f, 0.32f), 0.02f));
        }
        case ShapeKind::Close:
            return unite(segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.14f),
                         segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.14f));
        case ShapeKind::Check:
            return unite(segment(p, {-0.65f, 0.0f}, {-0.2f, -0.5f}, 0.13f),
                         segment(p, {-0.2f, -0.5f}, {0.7f, 0.55f}, 0.13f));
        case ShapeKind::Lock:
            return lock(p);
        case ShapeKind::Sound: {
            // Turning the sample point by a quarter turn turns the arcs the other way: a point on
            // +X is looked up on +Y, the arcs' middle.
            vec2 q = rotate(p, 1.5708f);  // the waves face +X
            float waves = unite(arc(q, 0.8f, 0.38f, 0.07f), arc(q, 0.8f, 0.68f, 0.07f));
            return unite(speaker(p - vec2(-0.1f, 0)), waves);
        }
        case ShapeKind::Mute: {
            float cross = unite(segment(p, {0.3f, -0.3f}, {0.85f, 0.3f}, 0.08f),
                                segment(p, {0.3f, 0.3f}, {0.85f, -0.3f}, 0.08f));
            return unite(speaker(p - vec2(-0.15f, 0)), cross);
        }
        case ShapeKind::Menu:
            return unite(unite(box(p - vec2(0, 0.5f), vec2(0.8f, 0.12f), 0.1f),
                               box(p, vec2(0.8f, 0.12f), 0.1f)),
                         box(p - vec2(0, -0.5f), vec2(0.8f, 0.12f), 0.1f));
        default:
            return -1.0f;
    }
}

float ellipse(vec2 p, vec2 half) {
    // Keeps the division below finite for an empty size. The result is exact for a circle; for
    // other ellipses the outline is exact but distances away from it are approximate.
    half = glm::max(half, vec2(1e-3f));
    return (glm::length(p / half) - 1.0f) * std::min(half.x, half.y);
}
}  // namespace

// An unknown name returns false and leaves out untouched. The comparison is case-sensitive.
bool ShapeMask::fromName(const std::string& name, ShapeKind& out) {
    for (auto& [text, kind] : kNames)
        if (name == text) {
            out = kind;
            return true;
        }
    return false;
}

const char* ShapeMask::name(ShapeKind kind) {
    for (auto& [text, k] : kNames)
        if (k == kind)
            return text;
    return "rect";
}

float ShapeMask::distance(ShapeKind kind, const glm::vec2& point, const glm::vec2& size,
                          float radius, float thickness) {
    vec2 half = size / 2.0f;
    vec2 p = point - half;
    switch (kind) {
        case ShapeKind::Rect:
            return box(p, half, 0);
        case ShapeKind::RoundedRect:
            // A radius above half the shorter side is lowered to it: 30 on a 100 by 40 element
            // becomes 20, which makes the ends half circles.
            return box(p, half, std::clamp(radius, 0.0f, std::min(half.x, half.y)));
        case ShapeKind::Circle:
            return ellipse(p, half);
        case ShapeKind::Ring: {
            float width = std::clamp(thickness, 0.5f, std::min(half.x, half.y));
            // The band lies inside the outline. For a circle of radius 50 and width 10, the
            // distance is 0 at radii 50 and 40 and -5 midway at 45.
            return std::abs(ellipse(p, half) + width / 2) - width / 2;
        }
        default: {
            float side = std::min(size.x, size.y) / 2.0f;
            if (side <= 0)
                return 1.0f;
            // Uniform scaling keeps distances true, so multiplying by side gives pixels again. A
            // 200 by 100 element has side 50, and the symbol takes the middle 100 by 100.
            return symbol(kind, p / side) * side;
        }
    }
}

float ShapeMask::coverage(ShapeKind kind, const glm::vec2& point, const glm::vec2& size,
                          float radius, float thickness) {
    // The edge itself gives 0.5; half a pixel inside gives 1 and half a pixel outside gives 0.
    return std::clamp(0.5f - distance(kind, point, size, radius, thickness), 0.0f, 1.0f);
}

AlphaBitmap ShapeMask::render(ShapeKind kind, int width, int height, float radius,
                              float thickness) {
    AlphaBitmap out;
    out.width = std::clamp(width, 1, kMaxSide);
    out.height = std::clamp(height, 1, kMaxSide);
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    vec2 size(out.width, out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float c = coverage(kind, vec2(x + 0.5f, y + 0.5f), size, radius, thickness);
            // Row 0 is the bottom row, as distance has its origin at the lower-left corner.
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = uint8_t(std::lround(c * 255));
        }
    return out;
}

}  // namespace px
