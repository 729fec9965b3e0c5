#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/physics/LayerMatrix.h"

namespace px {

// The physics settings of the game (assets/settings/physics.json): gravity, the names of the
// layers and the pairs of layers that ignore each other.
struct PhysicsSettings {
    static constexpr const char* kResource = "settings/physics";

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    LayerMatrix layers;

    // Reads a settings file; throws DataError naming the file, the place and what was expected.
    static PhysicsSettings read(const std::string& resource);
    // The game's settings, or the defaults (every layer collides) when there is no file. Bad
    // data is logged as an error and the defaults are used: a world must still be made.
    static PhysicsSettings loadOrDefaults();
};

}  // namespace px
