#pragma once
#include <string>

namespace px {

// One platform input event of a frame, as recorded and replayed: a pointer press, move or
// release at window pixels (origin top left, as the window reports them), or a key.
struct InputEvent {
    enum class Kind { Down, Move, Up, Key };
    Kind kind = Kind::Down;
    float x = 0;
    float y = 0;
    // "space" (the finger), "back" (Escape), "enter" (the focused button), "up" and "shift"
    // (keys a player may choose as the finger).
    std::string key;
    bool pressed = false;
    bool operator==(const InputEvent&) const = default;

    static bool isKnownKey(const std::string& name) {
        return name == "space" || name == "back" || name == "enter" || name == "up" ||
               name == "shift";
    }
};

}  // namespace px
