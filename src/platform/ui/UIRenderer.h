#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/ui/UIDrawItem.h"

namespace px {

// Draws UI quads with OpenGL 3.3 core over whatever the framebuffer holds (the 3-D picture),
// blending by alpha, without depth. Shape masks and text pictures become textures once and are
// kept while they are in use. Make and use it only while a GL context is current.
class UIRenderer {
public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // False when the shaders could not be built (the reason is logged).
    bool ready() const;
    // viewport: the play area in framebuffer pixels (x, y of the lower-left corner, width,
    // height); playSize: the play area in the pixels the items are given in.
    void draw(const std::vector<UIDrawItem>& items, const glm::ivec4& viewport,
              const glm::vec2& playSize);
    // World items through a camera (viewProjection) into its viewport, behind what the 3-D
    // picture put in front of them (the depth buffer is read, not written).
    void drawWorld(const std::vector<UIDrawItem>& items, const glm::ivec4& viewport,
                   const glm::mat4& viewProjection);
    // Textures kept now (for tests and the benchmark).
    size_t textureCount() const;
    // Forgets its GL objects without deleting them: their context is already gone.
    void abandon();

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
};

}  // namespace px
