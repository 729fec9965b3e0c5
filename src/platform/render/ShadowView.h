#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace px {

// Where the main light's shadow map looks: a square of the scene, seen along the light, around
// a point near the camera. The square moves with the camera in whole texels of the map, and its
// turn follows the light alone, so the texel grid stays put in the world: as the camera moves,
// a shadow's edge falls on the same texels and does not crawl or shimmer.
class ShadowView {
public:
    // travel: where the light shines (need not be unit length); halfWidth: half the square's
    // side; depth: how much of the scene along the light the map holds, centred on `centre`;
    // texels: the map's side in texels.
    ShadowView(glm::vec3 travel, float halfWidth, float depth, int texels);

    // The light's projection times its view for a square around `centre`.
    glm::mat4 viewProjection(glm::vec3 centre) const;
    // The side of one texel in world units.
    float texel() const { return texel_; }

private:
    glm::mat4 view_;
    float halfWidth_;
    float depth_;
    float texel_;
};

}  // namespace px
