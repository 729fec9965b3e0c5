/*
 * Makes an off-screen colour and depth target and reads framebuffers back into memory with rows
 * from the top, the reverse of GL's order. create sets up the GL objects and read hands the colour
 * buffer to readColour, which fetches a whole picture; streamColour fetches strips for callers
 * that can work one row at a time. Both leave the framebuffer they read bound for reading. The GL
 * calls need a current context, those in the destructor included.
 */
#include "platform/render/GlFramebuffer.h"

#include <algorithm>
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
    // Checked before anything is made, so a refused size leaves the object as it was.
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
    // If this check fails, the names stay stored and the destructor frees them.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the off-screen picture is incomplete (GL status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

Image GlFramebuffer::read() const {
    return readColour(framebuffer_, size_);
}

bool GlFramebuffer::streamColour(GLuint framebuffer, glm::ivec2 size,
                                 const std::function<bool(const uint8_t* rgba)>& row) {
    constexpr int kStripRows = 64;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    // No padding between rows, so that the stride below matches what GL writes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const size_t stride = size_t(std::max(size.x, 0)) * 4;
    std::vector<uint8_t> strip(stride * kStripRows);
    // GL counts rows from the bottom: the top strip is read first, and its rows given last first.
    for (int top = 0; top < size.y; top += kStripRows) {
        // For a height of 150 the strips start at GL rows 86, 22 and 0, and the last one holds
        // only 22 rows.
        int rows = std::min(kStripRows, size.y - top);
        glReadPixels(0, size.y - top - rows, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        for (int i = rows - 1; i >= 0; --i)
            if (!row(strip.data() + size_t(i) * stride))
                return false;
    }
    return true;
}

Image GlFramebuffer::readColour(GLuint framebuffer, glm::ivec2 size) {
    Image image(size.x, size.y);
    if (image.empty())
        return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL gives rows from the bottom; pictures run from the top. One row of scratch.
    const size_t stride = size_t(size.x) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from both ends towards the middle: with 5 rows, 0 trades with 4 and 1 with 3, and
    // row 2 stays where it is.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = image.data() + size_t(top) * stride;
        uint8_t* b = image.data() + size_t(bottom) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    // Pictures are opaque whatever alpha the blended surfaces left behind.
    const size_t bytes = stride * size_t(size.y);
    for (size_t i = 3; i < bytes; i += 4)
        image.data()[i] = 255;
    return image;
}

}  // namespace px
