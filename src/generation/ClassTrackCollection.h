#pragma once
#include <vector>

#include "generation/ClassControllRandomRange.h"
#include "platform/scene/Behaviour.h"

// The level templates of the scene: its children are the groups (one a house), in order, and
// each group's children its level templates, in order. A level's global index counts the
// templates across the groups from 0; groups are numbered from 1.
class ClassTrackCollection : public px::Behaviour {
    PX_BEHAVIOUR(ClassTrackCollection, px::Behaviour)
public:
    px::Handle<px::Object> mainMenuTrack;
    int startIndRandomChild = 3;
    ClassControllRandomRange controllRandomMain;
    // The template a designer left active to try it (the last one when several were), or -1.
    int numActiveLevel = -1;
    int numCurGroup = 0;

    void awake() override;

    // The template of global index numLevel; nullptr past the last one (or below 0).
    px::Object* getLevelTrack(int numLevel) const;
    // The global index of the first template of group numGroup; 0 when there is no such group.
    int getNumFirstLevelInGroup(int numGroup) const;
    // The group holding global index numLevelFind; 0 when none does.
    int getNumGroupByLevel(int numLevelFind) const;
    px::Object* getMainMenuTrack() const { return mainMenuTrack.get(); }

    std::vector<px::Object*> groups() const;
    int levelCount() const;

private:
    void takeActiveLevel();
};
