#pragma once
#include "hero/ClassBaseHeroController.h"

// The fall-out watch: a hero who has started to move and, with open hands, drops too far below
// the game camera has fallen out of the picture. His death is decided at once and he breaks
// apart 50 fixed steps later. How far below counts depends on the camera angle.
class ClassPositionController : public ClassBaseHeroController {
    PX_BEHAVIOUR(ClassPositionController, ClassBaseHeroController)
public:
    static constexpr int kStepsFallOutToBreak = 50;

    bool isControlActive = false;
    px::RoutineId corLook = 0;
    float minPosDeltaCam = -12.0f;
    float lastPosY = 0.0f;
    int cours = 0;

    // The lowest allowed (hero height - camera height) for a camera angle in degrees.
    static float thresholdFor(bool isModeGoDown, int angle);
    void startControl(bool isModeGoDown, int angle);
    void stopControl();

private:
    px::Routine waitHeroOutScreen();
    bool hasFallenOut();
    // The game camera stops following and coasts.
    void cameraStopSmoothly();
};
