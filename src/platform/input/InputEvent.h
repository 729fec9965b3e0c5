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
    std::string key;  // "space" or "back"
    bool pressed = false;
    bool operator==(const InputEvent&) const = default;
};

}  // namespace px
