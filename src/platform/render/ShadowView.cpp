#include "platform/render/ShadowView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace px {

ShadowView::ShadowView(glm::vec3 travel, float halfWidth, float depth, int texels)
    : halfWidth_(halfWidth), depth_(depth), texel_(2.0f * halfWidth / float(std::max(texels, 1))) {
    glm::vec3 along = glm::length(travel) > 1e-6f ? glm::normalize(travel) : glm::vec3(0, -1, 0);
    glm::vec3 up = std::abs(along.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // Looking along the light from the origin: the turn depends on the light only.
    view_ = glm::lookAt(glm::vec3(0.0f), along, up);
}

glm::mat4 ShadowView::viewProjection(glm::vec3 centre) const {
    glm::vec3 c = glm::vec3(view_ * glm::vec4(centre, 1.0f));
    // The square's centre lands on a texel corner; the depth range moves in the same steps, so
    // the depths stored for a still scene stay the same too.
    float x = std::round(c.x / texel_) * texel_;
    float y = std::round(c.y / texel_) * texel_;
    float nearest = std::round(-c.z / texel_) * texel_ - depth_ * 0.5f;
    glm::mat4 projection = glm::ortho(x - halfWidth_, x + halfWidth_, y - halfWidth_,
                                      y + halfWidth_, nearest, nearest + depth_);
    return projection * view_;
}

}  // namespace px
