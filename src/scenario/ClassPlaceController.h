/*
 * Keeps handles to the places and a static pointer to their current holder, null until one has
 * started.
 */
#pragma once
#include <vector>

#include "platform/scene/Behaviour.h"

// The scene's one holder of places.
class ClassPlaceController : public px::Behaviour {
    PX_BEHAVIOUR(ClassPlaceController, px::Behaviour)
public:
    static ClassPlaceController* PlaceController;

    std::vector<px::Handle<px::Object>> arrPlaces;

    void start() override;
    void onDestroy() override;
};
