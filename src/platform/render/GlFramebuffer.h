#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <string>

#include "platform/render/Image.h"

namespace px {

// An off-screen target: an 8-bit RGBA colour buffer and a 24-bit depth buffer.
class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // False with a message when GL cannot make it (a size beyond its limits).
    bool create(glm::ivec2 size, std::string& error);
    GLuint id() const { return framebuffer_; }
    // The colour buffer, rows from the top.
    Image read() const;

private:
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace px
