#pragma once
#include "track/ClassTruba.h"

// A concrete pipe: safe to hold; grabbing it starts the concrete grab.
class ClassBeton : public ClassTruba {
    PX_BEHAVIOUR(ClassBeton, ClassTruba)
public:
    glm::vec3 startScale{1.0f};
    float yDownLimitMove = 0.0f;
    float yUpLimitMove = 0.0f;
    float speedMove = 0.01f;
    int coursMove = 1;

    void awake() override;
    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
};
