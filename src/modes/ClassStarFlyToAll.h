#pragma once
#include "platform/scene/Behaviour.h"

class ClassAllStars;
class ClassTarakan;

// The star a cockroach holds. Taken, it turns red, leaps to its first point and then flies into
// the wallet display, where it adds one star to the wallet and is gone.
class ClassStarFlyToAll : public px::Behaviour {
    PX_BEHAVIOUR(ClassStarFlyToAll, px::Behaviour)
public:
    static constexpr float kFirstLegSeconds = 0.2f;
    static constexpr float kSecondLegSeconds = 0.4f;

    // The star had its number shown (as on a glass pipe): it is worth three flying stars.
    bool isMany = false;
    bool isStartFlay = false;
    px::Handle<px::Object> endPosFirstFly;
    px::Handle<ClassTarakan> star;

    // Starts the flight; with no display to fly to, the star is paid in at once.
    void startFly(ClassAllStars* target);

private:
    void flyToTarget();
    void arrived();
    void turnRed();
    px::Handle<ClassAllStars> targetAllStars;
};
