#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

class ClassHeroGameAnimations;
class ClassTrackCollection;
class ClassControllerLevelsSkin;

// Starts the level scene: one fixed step after the scene is up it takes the level to play (the
// template a designer left active, else the stored selected level, held within the collection),
// has the hero manager put the hero at its start and lets him wait in his start poses. Until
// the level's climbs exist it also stands in for them: the hero holds his first pipe and the
// camera follows him.
class ClassLevelSceneStart : public px::Behaviour {
    PX_BEHAVIOUR(ClassLevelSceneStart, px::Behaviour)
public:
    px::Handle<ClassTrackCollection> trackCollection;
    // The level's colour mood, blended in as the level starts.
    px::Handle<ClassControllerLevelsSkin> levelsSkin;
    std::string music = "musGame";
    float musicVolume = 0.35f;
    int curLevel = 0;
    int curHouse = 1;

    void start() override;
    void onDestroy() override;
    void HERO_CREATING_AND_READYPLAY(px::Behaviour* arg);
    // The hero's first jump of a climb ends his start poses: a pose later in the climb would
    // mark him as holding his start pipe, and his next grab would hang him in the air.
    void HERO_FIRST_JUMP(px::Behaviour* arg);
    // The level to start at and its house, from the collection and the store.
    void chooseLevel();

private:
    px::Routine startAfterStep();
    void followHero(ClassHeroGameAnimations* hero);
};
