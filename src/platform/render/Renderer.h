#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/FrameStats.h"
#include "platform/render/Image.h"
#include "platform/render/PixelRect.h"

namespace px {

class GlRenderer;
class GlMultisampleTarget;

// Draws draw lists with the GL context of the window, into the window's back buffer or, while
// capturing, into an off-screen picture. One renderer exists while a window is open; the
// render system and screenshots find it through current().
class Renderer {
public:
    // Needs a current GL 3.3 core context (the window makes it). Null with a message when the
    // context cannot draw.
    static std::unique_ptr<Renderer> create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the open window, or null (headless runs without a screenshot).
    static Renderer* current();

    // The window's framebuffer: its size in pixels and where the play area lies in it.
    void setWindowTarget(glm::ivec2 drawableSize, const PixelRect& area);
    // The target draw() fills now: the window, or the picture being captured.
    glm::ivec2 targetSize() const;
    const PixelRect& targetArea() const;

    // Clears the target to the letterbox colour and draws each pass of the list.
    void draw(const DrawList& list);
    // Runs `drawing` (calls of draw(), or a whole render step) with an off-screen picture of
    // `size` as the target and the play area at `area`, then reads the picture back.
    std::optional<Image> capture(glm::ivec2 size, const PixelRect& area,
                                 const std::function<void()>& drawing, std::string& error);
    // The same for a picture of the window as it stands: drawn into the window's back buffer
    // (never shown: nothing presents it) and read from there, so a screenshot costs its own
    // picture and no second one inside GL.
    std::optional<Image> captureWindow(const std::function<void()>& drawing, std::string& error);
    // Draws as captureWindow does and writes the picture as a PNG a strip of rows at a time: a
    // screenshot of any size costs a few rows of memory, not a picture.
    bool writeWindowPicture(const std::function<void()>& drawing, const std::string& path,
                            std::string& error);
    // Samples a pixel of the 3-D picture (1: none; more smooths edges at the cost of filling
    // that many samples; GL's limit caps it). The device rating sets it.
    void setMultisamples(int samples);
    int multisamples() const { return samples_; }
    // The main light's shadow map over the camera's neighbourhood (the device rating turns it
    // on for the standard look). Made the first time; when GL cannot make it, it is logged
    // once and the frames are drawn without.
    void setShadows(bool on);
    bool shadows() const;
    // The meshes' fog worked out at the vertices and their pixels filled with their colour
    // alone, where neither shadows nor the tone curve are drawn (the lighter look: on a
    // software GL every instruction a pixel counts). Off by default.
    void setVertexFog(bool on);
    bool vertexFog() const;
    // Whether frames may pass the exposure and tone curve their scene asks for (on by default;
    // the device rating keeps it off on the lighter look, where it is a fifth of the frame on a
    // software GL).
    void setToneCurve(bool allowed);
    bool toneCurve() const;
    // Waits until GL has finished every command given (benchmarks time whole frames with it).
    void finish();

    // "llvmpipe (LLVM 15.0.6, 256 bits), 4.5 (Core Profile) Mesa 22.3.6"
    const std::string& description() const { return description_; }
    // Of the last draw(), kept after the renderer is gone for the run's report.
    static const FrameStats& lastFrame();
    static uint64_t framesDrawn();

private:
    struct Target {
        unsigned framebuffer = 0;
        glm::ivec2 size{0};
        PixelRect area;
    };
    Renderer() = default;
    // Draws into target, with it cleared to the letterbox colour first, and reads it back.
    Image drawAndRead(const Target& target, const std::function<void()>& drawing);
    // Draws into target, with it cleared to the letterbox colour first (capture in progress).
    void drawInto(const Target& target, const std::function<void()>& drawing);

    std::unique_ptr<GlRenderer> gl_;
    std::unique_ptr<GlMultisampleTarget> multisample_;
    int samples_ = 1;
    bool shadowsRefused_ = false;
    Target window_;
    std::optional<Target> capturing_;
    std::string description_;
};

}  // namespace px
