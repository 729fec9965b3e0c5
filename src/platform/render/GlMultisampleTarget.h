#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <glm/vec2.hpp>

namespace px {

// A multisampled colour and depth target the 3-D passes are drawn into and then resolved onto
// the real target, so that edges are smooth. Made again when the size or the sample count
// changes; with one sample or less it does nothing.
class GlMultisampleTarget {
public:
    GlMultisampleTarget() = default;
    ~GlMultisampleTarget();
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;

    // Binds a target of this size and sample count (at most what GL allows); false when
    // multisampling is off or GL cannot make it, and then nothing is bound.
    bool begin(glm::ivec2 size, int samples);
    // Resolves the picture onto `framebuffer` and binds that one again.
    void resolveInto(GLuint framebuffer);

private:
    void release();
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
    int samples_ = 0;
    bool failed_ = false;  // GL refused this size and count: not asked again until they change
};

}  // namespace px
