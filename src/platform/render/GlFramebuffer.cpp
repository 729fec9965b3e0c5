#include "platform/render/GlFramebuffer.h"

#include <cstring>
#include <vector>

namespace px {

GlFramebuffer::~GlFramebuffer() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_)
        glDeleteRenderbuffers(1, &colour_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
}

bool GlFramebuffer::create(glm::ivec2 size, std::string& error) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    if (size.x <= 0 || size.y <= 0 || size.x > limit || size.y > limit) {
        error = "cannot draw a picture of " + std::to_string(size.x) + "x" +
                std::to_string(size.y) + " (the GL limit is " + std::to_string(limit) + ")";
        return false;
    }
    size_ = size;
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the off-screen picture is incomplete (GL status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

Image GlFramebuffer::read() const {
    Image image(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(size_t(size_.x) * size_t(size_.y) * 4);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL gives rows from the bottom; pictures run from the top.
    size_t stride = size_t(size_.x) * 4;
    for (int y = 0; y < size_.y; ++y)
        std::memcpy(image.data() + size_t(y) * stride,
                    rows.data() + size_t(size_.y - 1 - y) * stride, stride);
    // Pictures are opaque whatever alpha the blended surfaces left behind.
    for (size_t i = 3; i < rows.size(); i += 4)
        image.data()[i] = 255;
    return image;
}

}  // namespace px
