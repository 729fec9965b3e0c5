#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace px {

class Camera;
class World;

// Pictures of the scene through the open window's renderer (an off-screen window in headless
// runs). They fail with a message, never silently, when no renderer exists.
class Screenshot {
public:
    // The scene as the window shows it now, bars included, drawn again off-screen at the
    // window's size: every system's render step runs into the picture.
    static std::optional<Image> capture(World& world, std::string& error);
    // One camera's view alone, filling a picture of `size` pixels (a render-to-image).
    static std::optional<Image> captureCamera(World& world, const Camera& camera, glm::ivec2 size,
                                              std::string& error);
    // capture() written as a PNG, a strip of rows at a time (no picture held in memory).
    static bool write(World& world, const std::string& path, std::string& error);
};

}  // namespace px
