#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <functional>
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
    // The colour of any framebuffer (0: the window's back buffer), read straight into the
    // picture and turned the right way up in place: no copy of the pixels beside it.
    static Image readColour(GLuint framebuffer, glm::ivec2 size);
    // The same a few rows at a time, from the top: row gets each row (RGBA, alpha as GL left
    // it) and may stop the reading by returning false. Costs a strip of rows, not a picture.
    static bool streamColour(GLuint framebuffer, glm::ivec2 size,
                             const std::function<bool(const uint8_t* rgba)>& row);

private:
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace px
