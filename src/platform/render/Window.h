#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/PlayArea.h"
#include "platform/scene/Display.h"

namespace px {

// The game's window: an SDL window with an OpenGL 3.3 core context, the renderer that draws
// into it and the source of the game's input. Made by Display::make() (the app opens it);
// one at a time.
//
// Size: --size WxH as given, otherwise 540x960 shrunk to fit the screen; --fullscreen fills
// the desktop. The window is resizable and high-DPI aware: the picture is made at the
// drawable's pixels, with the 9:16 play area letterboxed in it. F11 toggles fullscreen.
// Off-screen (headless runs with a screenshot), the window lives on SDL's offscreen driver
// (unless SDL_VIDEODRIVER names another) at exactly the size asked for.
class Window : public Display {
public:
    Window();
    ~Window() override;

    bool open(const AppConfig& config, bool offscreen, std::string& error) override;
    // Quit, focus, resize, pointer and key events: pointer and keys go to the world's Input,
    // a lost focus reaches the behaviours as focus lost and pause (and the reverse when it
    // comes back). False once the window was asked to close.
    bool pumpEvents(World& world) override;
    void present() override;
    void finish() override;
    bool screenshot(World& world, const std::string& path, std::string& error) override;

    bool isOpen() const;
    // In window coordinates (those of pointer events) and in pixels.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    const PlayArea& playArea() const;
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace px
