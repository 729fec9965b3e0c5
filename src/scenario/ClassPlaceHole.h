#pragma once
#include <vector>

#include "scenario/ClassBasePlace.h"

// A shaft in the ground: the track climbs out of it into the open air, where the grass and the
// top of the column wait at the track's top.
class ClassPlaceHole : public ClassBasePlace {
    PX_BEHAVIOUR(ClassPlaceHole, ClassBasePlace)
public:
    static constexpr float kFogStart = 80.0f;
    static constexpr float kFogEnd = 125.0f;

    px::Handle<px::Object> trava;
    px::Handle<px::Object> stena;
    px::Handle<px::Object> complexUp;
    px::Handle<px::Object> trubaHorisontal;
    // The day-light control of the open air (it comes with the scene look).
    px::Handle<px::Object> smouthLightControl;
    std::vector<px::Handle<px::Object>> arrObjectsHideOnStartMove;

    void awake() override;
    void onDestroy() override;
    void activate(px::Behaviour* e) override;

    void HERO_FIRST_JUMP(px::Behaviour* e);
    void LEVEL_COMPLETED_FULL(px::Behaviour* e);

private:
    // Starts the day coming over the last stretch of the climb. (The day-light control comes
    // with the scene look.)
    void activateLightControl();
};
