#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

// The house that stands on the last track of a group: a wall as tall as the track, a floor
// every stepEtazh in the group's colour, and the lamp on top that lights up when the house is
// won. The wall and the lamp are two-unit cylinders, so their y scale is their half height.
class ClassFinishHouse : public px::Behaviour {
    PX_BEHAVIOUR(ClassFinishHouse, px::Behaviour)
public:
    px::Handle<px::Object> stena;
    px::Handle<px::Object> etazh;
    px::Handle<px::Object> lamp;
    float stepEtazh = 10.0f;
    float startYStena = 0.0f;
    px::Handle<px::Object> lightLamp;
    px::Handle<px::Object> ray;
    px::Handle<px::Object> blackCircle;
    px::Handle<px::Object> starsEffect;
    std::vector<px::Material> etazhMaterials;
    // The floors built by the last activation, the first (authored) one included.
    std::vector<px::Handle<px::Object>> arrEtazh;

    void start() override;
    void activate(float height, int numGroup);
    void setLight();

private:
    void placeWall(float height);
    void buildFloors(float height, int numGroup);
    void paintFloor(px::Object& floor, int numGroup) const;
    void placeLampAndCircle(float height);
    void removeBuiltFloors();
};
