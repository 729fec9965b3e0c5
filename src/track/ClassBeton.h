#pragma once
#include "platform/render/Material.h"
#include "platform/scene/AssetRef.h"
#include "track/ClassTruba.h"

class ClassSound;

// A concrete pipe: safe to hold; grabbing it starts the concrete grab. A track may make it a
// lift that slides up and down between two red pipes (setMoveMode); a red pipe riding on it
// pauses it while the hero holds on.
class ClassBeton : public ClassTruba {
    PX_BEHAVIOUR(ClassBeton, ClassTruba)
public:
    glm::vec3 startScale{1.0f};
    float yDownLimitMove = 0.0f;       // lowest local height of the centre while moving
    float yUpLimitMove = 0.0f;         // highest
    float speedMove = 0.01f;           // local units a fixed step
    int coursMove = 1;                 // +1 up, -1 down
    px::Material matIfMove;            // the look of a lift
    px::Material matStatic;            // the look of a still pipe, taken from the renderer
    px::AssetRef balka;                // the supporting beam under a run of concrete pipes
    px::Handle<px::Object> objIfMove;  // parts only a lift shows (its guide rails)
    px::Handle<ClassSound> soundTouchMoveBeton;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
    void initOnLevel(ClassTruba* lastTruba, bool isNeedBalka) override;

    // Makes the pipe a lift whose whole length stays within [yDownLimit, yUpLimit]: it starts
    // at a random height in that range, going down.
    void setMoveMode(float yDownLimit, float yUpLimit, float speed);
    void pauseMove();
    void continueMove();

private:
    void addBalka();
};
