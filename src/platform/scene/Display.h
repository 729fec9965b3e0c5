#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/AppConfig.h"

namespace px {

class World;

// What the app needs of a window: the render module provides it. Without one the game can
// still run headless.
class Display {
public:
    virtual ~Display() = default;
    // Opens the window (or an off-screen surface for a headless screenshot).
    virtual bool open(const AppConfig& config, bool offscreen, std::string& error) = 0;
    // Window, pointer and key events into the input and the world; false when asked to quit.
    virtual bool pumpEvents(World& world) = 0;
    virtual void present() = 0;
    // Waits until the picture given so far is finished (a run that times its frames with GL's
    // work inside them).
    virtual void finish() {}
    // Renders the current scene once and writes it as a PNG.
    virtual bool screenshot(World& world, const std::string& path, std::string& error) = 0;

    using Factory = std::function<std::unique_ptr<Display>()>;
    static void setFactory(Factory factory);
    static std::unique_ptr<Display> make();
};

}  // namespace px
