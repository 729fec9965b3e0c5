#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <string>

namespace px {

// The depth picture of the main light's shadow pass: a square depth texture that compares on
// lookup (so a receiver's four neighbouring texels filter in one fetch) and its framebuffer.
class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // False with a message when GL refuses the texture or the framebuffer.
    bool create(int size, std::string& error);
    bool ready() const { return framebuffer_ != 0; }
    int size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
};

}  // namespace px
