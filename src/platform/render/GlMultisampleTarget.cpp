/*
 * Lends the 3-D passes a multisampled framebuffer and copies the result to an ordinary one. The
 * caller runs begin, draws into the target only if that returned true, and then calls resolveInto.
 * The target is kept between calls and made anew when the size or sample count changes. A failed
 * attempt is remembered, so it is not repeated or logged on each call.
 */
#include "platform/render/GlMultisampleTarget.h"

#include <algorithm>

#include "platform/scene/Log.h"

namespace px {

GlMultisampleTarget::~GlMultisampleTarget() {
    release();
}

// Zeroing the names lets this run again without deleting twice.
void GlMultisampleTarget::release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_)
        glDeleteRenderbuffers(1, &colour_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

bool GlMultisampleTarget::begin(glm::ivec2 size, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The clamped count is the one stored and compared: asking for 8 where GL allows 4 settles on
    // 4 and does not rebuild each time.
    samples = std::min(samples, int(most));
    if (samples <= 1 || size.x <= 0 || size.y <= 0)
        return false;
    if (size != size_ || samples != samples_) {
        release();
        size_ = size;
        samples_ = samples;
        failed_ = false;
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                         size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            logWarning("GlMultisampleTarget", "begin", "samples", samples, "size",
                       std::to_string(size.x) + "x" + std::to_string(size.y), "problem",
                       "incomplete; drawn without multisampling");
            release();
            failed_ = true;
        }
    }
    if (failed_)
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlMultisampleTarget::resolveInto(GLuint framebuffer) {
    // The scissor would clip the blit. It is left off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination rectangles are equal in size, as GL requires when resolving samples.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace px
