#pragma once
#include "platform/scene/Callback.h"
#include "platform/tween/Ease.h"

namespace px {

// How the passes of a looping tween follow each other.
enum class LoopType {
    Restart,  // every pass runs from the start value to the end value
    Yoyo,     // passes alternate: forward, back, forward...
};

// Everything about a tween but its target, end value and duration. Written with designated
// initialisers: {.ease = Ease::OutBack, .delay = 0.2f, .onComplete = {this, &Panel::shown}}.
struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;  // for the back eases
    float delay = 0;  // seconds before the tween starts (and reads its start value)
    int loops = 1;    // passes in all; -1 loops forever (and never completes)
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // runs on unscaled time: moves while the game is paused
    Callback onComplete;    // after the last pass; never for a killed tween
};

}  // namespace px
