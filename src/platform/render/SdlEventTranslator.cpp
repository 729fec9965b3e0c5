/*
 * Turns each SDL event into zero or more actions, appended to the caller's list. Mouse and touch
 * share one press, move and release sequence guarded by holder_, while keys and pad buttons meet
 * in keyAction(), which remembers the names that are down. When the window loses the focus, both
 * memories are used to send the missing releases before the focus action itself.
 */
#include "platform/render/SdlEventTranslator.h"

#include <algorithm>

namespace px {
namespace {
SdlEventTranslator::Action inputAction(InputEvent::Kind kind, glm::vec2 at) {
    SdlEventTranslator::Action a;
    a.input.kind = kind;
    a.input.x = at.x;
    a.input.y = at.y;
    return a;
}

// SDL gives finger positions as fractions of the window, so 0.5 across a window 540 wide becomes
// 270, in the same units as mouse positions.
glm::vec2 touchPosition(const SDL_TouchFingerEvent& e, glm::ivec2 windowSize) {
    return {e.x * float(windowSize.x), e.y * float(windowSize.y)};
}
}  // namespace

void SdlEventTranslator::translate(const SDL_Event& event, glm::ivec2 windowSize,
                                   std::vector<Action>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back({Action::Kind::Quit});
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                press(Holder::Mouse, 0, {float(event.button.x), float(event.button.y)}, out);
            break;
        case SDL_MOUSEBUTTONUP:
            // The mouse can end only its own press: a click made while a finger held the pointer
            // was ignored, and so is its release. The same test drops a release that arrives after
            // a lost focus has already let the pointer go.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                holder_ == Holder::Mouse)
                release({float(event.button.x), float(event.button.y)}, out);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && holder_ == Holder::Mouse)
                move({float(event.motion.x), float(event.motion.y)}, out);
            break;
        case SDL_FINGERDOWN:
            press(Holder::Finger, event.tfinger.fingerId, touchPosition(event.tfinger, windowSize),
                  out);
            break;
        case SDL_FINGERMOTION:
            if (heldByFinger(event.tfinger.fingerId))
                move(touchPosition(event.tfinger, windowSize), out);
            break;
        case SDL_FINGERUP:
            if (heldByFinger(event.tfinger.fingerId))
                release(touchPosition(event.tfinger, windowSize), out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event.key, out);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(event.cbutton, out);
            break;
        default:
            break;
    }
}

void SdlEventTranslator::press(Holder holder, SDL_FingerID finger, glm::vec2 at,
                               std::vector<Action>& out) {
    // A second finger, or a click during a touch, stops here. Its later moves and release are
    // dropped too, because they do not match holder_ and finger_.
    if (holder_ != Holder::None)
        return;
    holder_ = holder;
    finger_ = finger;
    last_ = at;
    out.push_back(inputAction(InputEvent::Kind::Down, at));
}

void SdlEventTranslator::move(glm::vec2 at, std::vector<Action>& out) {
    last_ = at;
    out.push_back(inputAction(InputEvent::Kind::Move, at));
}

void SdlEventTranslator::release(glm::vec2 at, std::vector<Action>& out) {
    holder_ = Holder::None;
    last_ = at;
    out.push_back(inputAction(InputEvent::Kind::Up, at));
}

void SdlEventTranslator::key(const SDL_KeyboardEvent& e, std::vector<Action>& out) {
    bool pressed = e.type == SDL_KEYDOWN;
    // A held key repeats; the game hears the press once.
    if (pressed && e.repeat)
        return;
    const char* name = nullptr;
    switch (e.keysym.sym) {
        case SDLK_SPACE:
            name = "space";
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            name = "back";
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            name = "enter";
            break;
        case SDLK_UP:
            name = "up";
            break;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            name = "shift";
            break;
        case SDLK_F11:
            // F11 returns before keyAction(), so it never enters heldKeys_ and its release
            // produces nothing.
            if (pressed)
                out.push_back({Action::Kind::ToggleFullscreen});
            return;
        default:
            return;
    }
    keyAction(name, pressed, out);
}

void SdlEventTranslator::padButton(const SDL_ControllerButtonEvent& e, std::vector<Action>& out) {
    const char* name = nullptr;
    switch (e.button) {
        case SDL_CONTROLLER_BUTTON_A:
            name = "space";
            break;
        case SDL_CONTROLLER_BUTTON_START:
            name = "back";
            break;
        default:
            return;
    }
    keyAction(name, e.type == SDL_CONTROLLERBUTTONDOWN, out);
}

void SdlEventTranslator::keyAction(const char* name, bool pressed, std::vector<Action>& out) {
    // A name is stored once even when two sources share it, such as the space bar and the pad's A
    // button. The action below goes out in either case, so the list decides only what
    // releaseKeys() has to send.
    auto held = std::find(heldKeys_.begin(), heldKeys_.end(), name);
    if (pressed && held == heldKeys_.end())
        heldKeys_.push_back(name);
    if (!pressed && held != heldKeys_.end())
        heldKeys_.erase(held);
    Action a;
    a.input.kind = InputEvent::Kind::Key;
    a.input.key = name;
    a.input.pressed = pressed;
    out.push_back(a);
}

void SdlEventTranslator::releaseKeys(std::vector<Action>& out) {
    for (const std::string& name : heldKeys_) {
        Action a;
        a.input.kind = InputEvent::Kind::Key;
        a.input.key = name;
        a.input.pressed = false;
        out.push_back(a);
    }
    // Cleared after the loop that reads it, so a second loss of focus finds nothing left to
    // release.
    heldKeys_.clear();
}

void SdlEventTranslator::windowEvent(const SDL_WindowEvent& e, std::vector<Action>& out) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The focus event carries no position, so the pointer is let go where it was last
            // seen. The releases come before the focus action, so the receiver hears them while it
            // still counts as focused.
            if (holder_ != Holder::None)
                release(last_, out);
            releaseKeys(out);
            out.push_back({Action::Kind::Focus, {}, false});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back({Action::Kind::Focus, {}, true});
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The action carries no size. The window reads its current one when it applies the action,
        // so two events for one resize give the same result as one.
        case SDL_WINDOWEVENT_RESIZED:
            out.push_back({Action::Kind::Resized});
            break;
        default:
            break;
    }
}

}  // namespace px
