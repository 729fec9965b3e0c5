#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

class ClassTrackRotator;
class ClassTrackCollection;
class ClassTrubaJumper;

// Makes the jumper of a level: a clone of the level's template (or of a mixed track's first
// jumper) with its group's corrections, its turn from the template's name and its height.
class ClassJumpersGenerator : public px::Behaviour {
    PX_BEHAVIOUR(ClassJumpersGenerator, px::Behaviour)
public:
    px::Handle<ClassTrackRotator> trackRotator;
    px::Handle<ClassTrackCollection> trackCollection;
    int indJumper = -1;
    float koeffTrackHeight = 1.0f;

    // The jumper of the level after the last one made.
    ClassTrubaJumper* getNewJumper();
    // The jumper of level numLev (-1: the main-menu track); nullptr when there is no template.
    ClassTrubaJumper* getNewJumper(int numLev);

    int getActiveLevel() const;
    int getActiveGroup() const;
    int getNumFirstLevelInGroup(int numGroup) const;
    int getNumGroupByLevel(int numLevel) const;
    std::vector<int> getIndsChildWithStringInName(const std::string& str) const;
    void removeHousesExcept(int /*exceptHouse*/) {}

private:
    px::Object* cloneOf(px::Object& levelTemplate, float& height) const;
};
