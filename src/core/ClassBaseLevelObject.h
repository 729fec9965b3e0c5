#pragma once
#include "platform/scene/Behaviour.h"

class ClassStarTop;
class ClassBomb;
class ClassAptechka;
class ClassPila;

// The base of the level's objects: four hooks through which touching objects announce
// themselves. Each does nothing here; derived classes override the ones they need.
class ClassBaseLevelObject : public px::Behaviour {
    PX_BEHAVIOUR(ClassBaseLevelObject, px::Behaviour)
public:
    // A star-top pipe touched this object.
    virtual void triggerEnter_StarTop(ClassStarTop* starTop);
    // A bomb item touched it.
    virtual void triggerEnter_Bomb(ClassBomb* bomb);
    // A first-aid kit touched it (the kit, despite the name).
    virtual void triggerEnter_Star(ClassAptechka* star);
    // A saw touched it.
    virtual void triggerEnter_Pila(ClassPila* pila);
};
