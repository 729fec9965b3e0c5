#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

// The full-screen veil behind a panel: it keeps taps from the game below, and one registered
// callback answers exactly one tap on it.
class ClassPelenaPanel : public px::Behaviour {
    PX_BEHAVIOUR(ClassPelenaPanel, px::Behaviour)
public:
    using callback = px::Callback;

    callback action;

    void callOnPress(callback callback_);
    void onPointerDown(const px::PointerEvent& e) override;
};
