#pragma once
// Internal to the render module (includes SDL).
#include <SDL.h>

#include <vector>

namespace px {

// The gamepads plugged in while the game runs a window. SDL only reports a pad's buttons once
// the pad is opened, so each pad is opened when it arrives (at start-up SDL announces every pad
// already there) and closed when it goes. A machine without pads, or without the subsystem,
// plays on with mouse, touch and keys.
class SdlGameControllers {
public:
    SdlGameControllers() = default;
    SdlGameControllers(const SdlGameControllers&) = delete;
    SdlGameControllers& operator=(const SdlGameControllers&) = delete;
    ~SdlGameControllers();

    void start();
    // Opens and closes pads as SDL announces them; other events pass untouched.
    void handle(const SDL_Event& event);
    void stop();

private:
    bool started_ = false;
    std::vector<SDL_GameController*> open_;
};

}  // namespace px
