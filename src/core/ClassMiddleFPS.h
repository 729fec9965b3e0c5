#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

namespace px {
class Text;
}

// The average frame rate over blocks of 30 frames, and the mean of all blocks so far, shown
// while the developers' buttons are on.
class ClassMiddleFPS : public px::Behaviour {
    PX_BEHAVIOUR(ClassMiddleFPS, px::Behaviour)
public:
    static constexpr size_t kBlock = 30;

    float deltaTime = 0.0f;
    int countTime = 0;
    px::Handle<px::Text> textFPS;
    px::Handle<px::Text> textCount;
    px::Handle<px::Text> textMiddleFPS;
    std::vector<float> arrFpsInSecond;
    std::vector<float> arrMiddleFps;
    px::Handle<px::Object> texts;
    // The developers' display is on: only then is each block's average logged too.
    bool showing = false;

    void start() override;
    void update() override;
    // Adds one frame's time; finishes a block when it holds 30 frame rates.
    void addFrame(float unscaledFrameTime);
    // The mean of the block averages, or -1 before the first block is complete.
    float getResult() const;
};
