#pragma once
#include "platform/scene/Behaviour.h"

// Puts a button within reach of the keyboard. The newest shown screen or panel has the focus: of
// the marked buttons that are shown and unlocked, the one made last. Enter (and, in the menus,
// the finger key) presses the focused primary button; Esc presses the focused back button
// (a close or a "no").
class ClassKeyButton : public px::Behaviour {
    PX_BEHAVIOUR(ClassKeyButton, px::Behaviour)
public:
    bool isPrimary = true;
    bool isBack = false;

    // Presses the focused button of that kind; false when there is none.
    static bool PressFocused(bool back);
    void press();
};
