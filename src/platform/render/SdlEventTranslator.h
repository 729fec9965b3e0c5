#pragma once
// Internal to the render module (includes SDL).
#include <SDL.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace px {

// Turns SDL events into what the game hears: the finger (left mouse button or one touch),
// the keys space and back (Escape, or a device's back key), focus changes, resizes and quit.
// A gamepad plays through the same keys: its south button (A) is the space bar, the finger, and
// Start is the back key, which pauses the game and goes back.
//
// The finger is one pointer. Touches are read from SDL's finger events, and the mouse events
// SDL makes up from touches (which SDL_TOUCH_MOUSEID marks) are ignored, so a touch counts
// once. While one source holds the pointer (the mouse, or the first finger down) the others are
// ignored. Losing the focus releases a held pointer and held keys, so a press whose release
// went to another window does not hold on for ever.
class SdlEventTranslator {
public:
    struct Action {
        enum class Kind { Input, Focus, Quit, Resized, ToggleFullscreen };
        Kind kind = Kind::Input;
        InputEvent input;
        bool focused = false;
    };

    // windowSize in window coordinates: touch positions come as fractions of the window.
    void translate(const SDL_Event& event, glm::ivec2 windowSize, std::vector<Action>& out);
    bool pointerHeld() const { return holder_ != Holder::None; }

private:
    enum class Holder { None, Mouse, Finger };

    void press(Holder holder, SDL_FingerID finger, glm::vec2 at, std::vector<Action>& out);
    void move(glm::vec2 at, std::vector<Action>& out);
    void release(glm::vec2 at, std::vector<Action>& out);
    void key(const SDL_KeyboardEvent& e, std::vector<Action>& out);
    void padButton(const SDL_ControllerButtonEvent& e, std::vector<Action>& out);
    void keyAction(const char* name, bool pressed, std::vector<Action>& out);
    void windowEvent(const SDL_WindowEvent& e, std::vector<Action>& out);
    bool heldByFinger(SDL_FingerID finger) const {
        return holder_ == Holder::Finger && finger_ == finger;
    }

    void releaseKeys(std::vector<Action>& out);

    Holder holder_ = Holder::None;
    SDL_FingerID finger_ = 0;
    glm::vec2 last_{0.0f};
    std::vector<std::string> heldKeys_;
};

}  // namespace px
