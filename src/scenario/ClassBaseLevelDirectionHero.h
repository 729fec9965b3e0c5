#pragma once
#include "scenario/ClassBaseLevelFragment.h"

class ClassCreatorTrubsRnd;

// The base of every climb: it hands the hero to the player's taps, starts the watch of the
// hero's fall and, after a death, brings the camera back to the new hero before the climb goes
// on. The kinds add their own goal.
class ClassBaseLevelDirectionHero : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(ClassBaseLevelDirectionHero, ClassBaseLevelFragment)
public:
    bool isLevelCompleteInOver = false;
    bool isNeedOnOver_Notif_HALF_LEVEL = false;
    bool isAllowHeroMouseOnStartGame = true;
    float durationCamMove = 3.0f;

    void activate(ClassHeroGameAnimations* newHero) override;
    void replay(ClassHeroGameAnimations* newHero) override;
    void continuePlay(ClassHeroGameAnimations* newHero, glm::vec3 atPosition) override;
    void camComesToHero() override;
    void overplay() override;
    void onDestroy() override;

    virtual void startGame();
    virtual void startHeroFirstJump(px::Behaviour* e);

    void changeCoursMove();
    void heroStopOnDown();
    void heroStopOnUp();

    // Bus handlers.
    void CAM_COME_TO_HERO_NEAST(px::Behaviour* sender);
    void onTapUp(px::Behaviour* sender);

protected:
    // The camera comes back to the (new) hero; the climb starts again when it is near.
    void cameraApproach();
    // The track the goals are measured on: the one being played, or, where no column of tracks
    // is set up, the track this fragment belongs to.
    ClassCreatorTrubsRnd* currentTrack() const;
    void startItemsDirectionPass();
    float trackHeight() const;
    // The hero's position control (his fall-out watch), started with the climb's direction.
    void startPositionControl();
    void postLevelCompleteIfMarked();
};
