#pragma once
#include <array>
#include <glm/vec3.hpp>

#include "generation/ClassControllRandomRange.h"
#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"

class ClassComplexManager;
class ClassHeroGameAnimations;
class ClassLevelPlayer;

// The single owner of the hero in a game scene: it puts him at the start of a level on the
// current track, starts the track's player, remembers where the level started and the last safe
// place, takes his controls when a death begins, and builds a new hero from the template at the
// safe place (continue) or at the start (replay). Between levels it plays the poses in which he
// waits on the pipe with closed hands.
class ClassHeroControlManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassHeroControlManager, px::Behaviour)
public:
    static ClassHeroControlManager* HeroControlManager;

    // The start poses with closed hands, in the numbers of the shuffle bag.
    static constexpr std::array<const char*, 5> kStartPoses = {
        "HeadWarmUpCloseHands1", "HeadWarmUpCloseHands2", "HeadWarmUpCloseHands3",
        "HeadUpHandClose", "HeadUpHandClose2"};
    static constexpr int kStepsBeforeFirstPose = 60;
    static constexpr int kMinStepsOfPose = 240;
    static constexpr int kMaxStepsOfPose = 320;  // exclusive
    static constexpr float kPauseAfterDieFromPause = 1.2f;

    px::Handle<px::Object> autoTester;
    px::Handle<ClassHeroGameAnimations> hero;
    px::Handle<ClassComplexManager> complexManager;
    px::AssetRef prefHero{"templates/hero"};
    px::Handle<px::Behaviour> redScreen;
    glm::vec3 startLevelPosition{0.0f};
    glm::vec3 safeLevelPosition{0.0f};
    px::Handle<ClassLevelPlayer> currentPlayer;
    float pauseAfterDie = 2.0f;
    float addToStartY = 0.0f;
    float standartPauseAfterDie = 2.0f;
    ClassControllRandomRange controllRandomStaticAnim{{0.0f, 4.0f}, "controllRandomStaticAnim"};
    bool isAllowAnim = false;
    bool isAnimating = false;
    bool isReplayImidently = false;
    // The current level is played downwards.
    bool isModeMoveToDown = false;
    // Where the hero hangs on a track's first pipe at a level start, in the track's axes: his
    // hands (along his -x) face the pipe from 1 unit away.
    glm::vec3 startPlaceOnTrack{0.0f, -7.5f, 1.0f};
    glm::vec3 startRotationOnTrack{0.0f, -90.0f, 0.0f};

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Sets up the first track of level numLevel of group numGroup and puts the hero at its
    // start; returns him.
    ClassHeroGameAnimations* activate(int numLevel, int numGroup, bool isAllowStaticAnimation);
    void playPlayer();
    void trackReadyToPlay();
    void heroRed();
    void heroWillDied();
    void heroDied(float timeWait, int reason);
    // A new hero from the template, at the safe place or at the level start.
    void createNewHero(bool isPosSafePos);
    void restore();
    void replay();
    void replayFromPause();
    void saveSafePosition();
    void saveStartLevelPosition();
    void allowStatAnimWithCloseHands();
    void stopStatAnimWithCloseHands();
    // The hero's body hit the roof lever: he holds on where he is and takes no more taps.
    void winRychagTouched();
    // Stops the concrete grab's release wait, its routines and its scheduled calls.
    void clearWaitMouseUpCorotines();

    void LEVEL_COMPLETED_HALF(px::Behaviour* arg);
    void FRAGMENT_LEVEL_COMPLETE(px::Behaviour* arg);
    void PLAYER_OVERPLAY(px::Behaviour* arg);
    void TRENNING_CONTROLLER_WIN(px::Behaviour* arg);

private:
    void lockTaps(bool locked) const;
    void placeOnCurrentTrack(ClassHeroGameAnimations& h, bool keepWorldPosition) const;
    void placeCameraForLevelStart(ClassHeroGameAnimations& h);
    void handCameraPoints(ClassHeroGameAnimations& h);
    void offerRockets(ClassHeroGameAnimations& h);
    void post(const std::string& event, px::Behaviour* arg);
    void playNextStartPose();
    px::Routine waitFirstStartPose();
    px::Routine waitNextStartPose(int steps);
    px::Routine continueAfterStep();
    px::Routine replayAfterStep();
    void subscribe(bool on);
};
