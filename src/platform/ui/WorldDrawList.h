#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/ui/UIDrawItem.h"

namespace px {

class World;

// The world texts and sprites of a frame as 3-D quads, the farthest from the eye first, so the
// nearer ones blend over them.
class WorldDrawList {
public:
    static std::vector<UIDrawItem> build(World& world, const glm::vec3& eye);
};

}  // namespace px
