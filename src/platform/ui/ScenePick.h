#pragma once
#include <glm/vec2.hpp>

namespace px {

class Object;
class World;

// The 3-D object a press at a play-area point lands on: a ray from the main camera through the
// point, against the colliders on the layers the camera draws (trigger volumes are invisible to
// the finger). Null without a camera, outside its viewport, or over nothing.
class ScenePick {
public:
    static Object* objectAt(World& world, const glm::vec2& playPixel);
};

}  // namespace px
