/*
 * Draws lists through a GlRenderer into the window or into the target held in capturing_. draw(),
 * targetSize() and targetArea() all consult capturing_, so a callback run by a capture draws into
 * the picture without knowing it. Each capture follows the same path: drawInto() sets capturing_,
 * clears the target and runs the callback, then the pixels are read, capturing_ is reset and the
 * window's framebuffer is bound again. The frame statistics are file-level variables and so
 * outlive the renderer.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlMultisampleTarget.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngRowWriter.h"
#include "platform/scene/Log.h"

namespace px {
namespace {
Renderer* gCurrent = nullptr;
FrameStats gLastFrame;
uint64_t gFramesDrawn = 0;

std::string glString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}
}  // namespace

std::unique_ptr<Renderer> Renderer::create(std::string& error) {
    if (gCurrent) {
        error = "a renderer already exists (one window at a time)";
        return nullptr;
    }
    // epoxy gives the version as ten times the major number plus the minor: 33 is 3.3, and a
    // context with 32 is refused with "3.2" in the message.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 or later is needed, the context offers " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->gl_ = std::make_unique<GlRenderer>();
    r->multisample_ = std::make_unique<GlMultisampleTarget>();
    if (!r->gl_->init(error))
        return nullptr;
    r->description_ = glString(GL_RENDERER) + ", " + glString(GL_VERSION);
    // Published only after init() succeeded, so current() never returns a half-made renderer.
    gCurrent = r.get();
    return r;
}

Renderer::~Renderer() {
    // A renderer whose init() failed is destroyed without having been published, hence the
    // comparison.
    if (gCurrent == this)
        gCurrent = nullptr;
}

Renderer* Renderer::current() {
    return gCurrent;
}

void Renderer::setWindowTarget(glm::ivec2 drawableSize, const PixelRect& area) {
    window_.size = drawableSize;
    window_.area = area;
}

glm::ivec2 Renderer::targetSize() const {
    return capturing_ ? capturing_->size : window_.size;
}

const PixelRect& Renderer::targetArea() const {
    return capturing_ ? capturing_->area : window_.area;
}

void Renderer::draw(const DrawList& list) {
    const Target& target = capturing_ ? *capturing_ : window_;
    // With multisampling the 3-D picture is drawn apart and resolved onto the target; the UI
    // then draws on the target itself.
    const bool smooth = multisample_->begin(target.size, samples_);
    // When begin() declines, the list is drawn straight onto the target, which must then be bound
    // here.
    if (!smooth)
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gLastFrame = gl_->draw(list, target.size, target.area);
    if (smooth)
        multisample_->resolveInto(target.framebuffer);
    ++gFramesDrawn;
}

void Renderer::setMultisamples(int samples) {
    // Zero and negative counts become 1, which means no multisampling.
    samples_ = std::max(samples, 1);
}

void Renderer::setShadows(bool on) {
    std::string error;
    // A refusal is logged once for the renderer's lifetime, however often shadows are asked for;
    // setVertexFog() below logs each one.
    if (!gl_->setShadows(on, error) && !shadowsRefused_) {
        shadowsRefused_ = true;
        logError("Renderer", "setShadows", "error", error);
    }
}

bool Renderer::shadows() const {
    return gl_->shadows();
}

void Renderer::setVertexFog(bool on) {
    std::string error;
    if (!gl_->setVertexFog(on, error))
        logError("Renderer", "setVertexFog", "error", error);
}

bool Renderer::vertexFog() const {
    return gl_->vertexFog();
}

void Renderer::setToneCurve(bool allowed) {
    gl_->setToneCurveAllowed(allowed);
}

bool Renderer::toneCurve() const {
    return gl_->toneCurveAllowed();
}

std::optional<Image> Renderer::capture(glm::ivec2 size, const PixelRect& area,
                                       const std::function<void()>& drawing, std::string& error) {
    if (capturing_) {
        error = "a capture is already running";
        return std::nullopt;
    }
    GlFramebuffer picture;
    if (!picture.create(size, error)) {
        // Binds the window again after a failed create(), so that later GL calls do not depend on
        // what it left bound.
        glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
        return std::nullopt;
    }
    // `picture` owns the framebuffer and outlives this call, so the pixels are read before it
    // goes.
    return drawAndRead(Target{picture.id(), size, area}, drawing);
}

std::optional<Image> Renderer::captureWindow(const std::function<void()>& drawing,
                                             std::string& error) {
    if (capturing_) {
        error = "a capture is already running";
        return std::nullopt;
    }
    if (window_.size.x <= 0 || window_.size.y <= 0) {
        error = "the window has no pixels to take a picture of";
        return std::nullopt;
    }
    return drawAndRead(window_, drawing);
}

bool Renderer::writeWindowPicture(const std::function<void()>& drawing, const std::string& path,
                                  std::string& error) {
    if (capturing_) {
        error = "a capture is already running";
        return false;
    }
    if (window_.size.x <= 0 || window_.size.y <= 0) {
        error = "the window has no pixels to take a picture of";
        return false;
    }
    drawInto(window_, drawing);
    PngRowWriter writer;
    // The chain stops at the first failure. If finish() is not reached, the writer's destructor
    // drops the partial file.
    bool written = writer.open(path, window_.size.x, window_.size.y, error) &&
                   GlFramebuffer::streamColour(
                       window_.framebuffer, window_.size,
                       [&](const uint8_t* rgba) { return writer.writeRow(rgba, error); }) &&
                   writer.finish(error);
    // Reset only after the rows are read: until then a nested capture is refused.
    capturing_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
    return written;
}

Image Renderer::drawAndRead(const Target& target, const std::function<void()>& drawing) {
    drawInto(target, drawing);
    Image image = GlFramebuffer::readColour(target.framebuffer, target.size);
    capturing_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
    return image;
}

void Renderer::drawInto(const Target& target, const std::function<void()>& drawing) {
    // Stored as a copy, so draw() calls inside `drawing` keep this target even if
    // setWindowTarget() is called meanwhile.
    capturing_ = target;
    const glm::ivec2 size = target.size;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Start from the letterbox colour even when nothing draws.
    glViewport(0, 0, size.x, size.y);
    // glClear() obeys the scissor rectangle, so one left enabled by an earlier frame would keep
    // part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(GlRenderer::kLetterboxGrey, GlRenderer::kLetterboxGrey, GlRenderer::kLetterboxGrey,
                 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    try {
        drawing();
    } catch (...) {
        // If capturing_ stayed set after an exception, later captures would be refused as already
        // running and draw() would keep filling the old target. On a normal return it stays set
        // for the caller, which still has to read the pixels.
        capturing_.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, window_.framebuffer);
        throw;
    }
}

void Renderer::finish() {
    glFinish();
}

const FrameStats& Renderer::lastFrame() {
    return gLastFrame;
}

uint64_t Renderer::framesDrawn() {
    return gFramesDrawn;
}

}  // namespace px
