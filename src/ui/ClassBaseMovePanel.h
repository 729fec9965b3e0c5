#pragma once
#include <string>

#include "core/ClassBaseAnimation.h"
#include "platform/scene/Callback.h"

// A panel that opens and closes by its named animations and removes itself once it has closed.
// The show and hide animations end with the events onShow and onHide; a request made while one
// of them runs is ignored.
class ClassBaseMovePanel : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassBaseMovePanel, ClassBaseAnimation)
public:
    using callback = px::Callback;

    callback funcOnHide;  // called once the panel has hidden, just before it goes
    bool isProcess = false;
    std::string nameAnimShow;
    std::string nameAnimHide;

    // Stays frozen on the first frame of its animation until shown.
    void start() override;
    // One fixed step later plays the show animation; keeps the callback of the first call.
    virtual void show(callback funcOnHide_);
    virtual void onShow();
    virtual void hide();
    // Runs the callback, then destroys the panel: a hidden panel is never reused.
    virtual void onHide();

private:
    void playShow();
};
