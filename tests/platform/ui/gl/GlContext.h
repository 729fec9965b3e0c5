/*
 * Gives a test a hidden window, a GL context and a framebuffer with one RGBA8 colour buffer, to
 * draw into and read back. The constructor makes them in that order and stops at the first step
 * that fails, leaving ready() false and the reason in error(), so a test asks ready() before it
 * makes GL calls. The framebuffer stays bound after construction, and clear() and pixel() work on
 * whichever one is bound, so drawing code in between has to leave it bound.
 */
#pragma once
// A real OpenGL 3.3 core context for drawing tests, drawn into an off-screen framebuffer of its
// own. In CI SDL's offscreen driver gives it through EGL and llvmpipe.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <glm/vec4.hpp>
#include <string>

class GlContext {
public:
    GlContext(int width, int height) : width_(width), height_(height) {
        // A driver already named in the environment is kept. This has to come before
        // SDL_InitSubSystem, which picks the driver.
        setenv("SDL_VIDEODRIVER",
               std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("SDL video");
            return;
        }
        // SDL reads these attributes when it creates the window and the context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ =
            SDL_CreateWindow("ui test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) {
            fail("window");
            return;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            fail("GL context");
            return;
        }
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            fail("framebuffer");
            return;
        }
        ready_ = true;
    }
    ~GlContext() {
        // The GL objects go while their context still exists, then the context, then its window.
        // Names still 0 were never generated and are skipped.
        if (context_) {
            if (color_)
                glDeleteRenderbuffers(1, &color_);
            if (framebuffer_)
                glDeleteFramebuffers(1, &framebuffer_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A copy would delete the same window, context and GL objects a second time.
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }
    void clear(const glm::vec4& c) {
        glViewport(0, 0, width_, height_);
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The colour at a pixel (origin bottom left), each channel 0 to 255.
    glm::ivec4 pixel(int x, int y) const {
        // One RGBA pixel is four bytes, which fits GL's default pack alignment of four.
        unsigned char p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }

private:
    void fail(const char* what) { error_ = std::string(what) + ": " + SDL_GetError(); }
    int width_, height_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint framebuffer_ = 0, color_ = 0;
    bool ready_ = false;
    std::string error_;
};
