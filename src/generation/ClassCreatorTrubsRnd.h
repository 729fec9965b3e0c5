#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "generation/ClassControllerTrubs.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Routine.h"

class ClassCreatorFishkasRnd;
class ClassLevelPlayer;
class ClassSound;

// Builds a level's tower: stacks pipes of the kinds of the table until the next one would come
// within kTopGap of the track's height, fills the rest with one concrete pipe (and puts the
// finish pipe on top when asked), lets the item placer fill the pipes, and after one fixed step
// hides all but the first two pipes and starts the show and hide around the camera.
class ClassCreatorTrubsRnd : public ClassControllerTrubs {
    PX_BEHAVIOUR(ClassCreatorTrubsRnd, ClassControllerTrubs)
public:
    // The last generated pipe's top stays this far below the track's height at least.
    static constexpr float kTopGap = 15.0f;
    // A shifted track settles back in this many seconds and flashes this many steps later.
    static constexpr float kSettleDuration = 0.7f;
    static constexpr int kStepsBeforeSettleFlash = 15;
    // The most pipes one build registers: a guard against settings that would never fill the
    // tower (a height of a hair), not a limit any level comes near.
    static constexpr size_t kMaxTrubsPerBuild = 10000;

    // Saws run this share of their way on a track with fire.
    static constexpr float kPilaWayWithFire = 0.7f;
    // Saws this many pipes or fewer from a fire pipe run shorter still.
    static constexpr int kPilaFireReach = 3;
    // Only concrete pipes taller than this become lifts.
    static constexpr float kMinLiftHeight = 3.0f;
    static constexpr float kRotateSeconds = 0.5f;
    // The force of a spring's launch unless the track sets another.
    static constexpr float kDefaultForcePruzhina = 4000.0f;

    px::Handle<ClassCreatorFishkasRnd> creatorFishkasRnd;
    float forcePruzhina = kDefaultForcePruzhina;
    bool isNeedBalkaForBeton = true;
    bool isTutorial = false;
    bool isHole = false;
    bool isHouse = true;
    bool isCreateFinishTruba = false;
    bool isBetonMove = false;
    bool isAllowMoveBetonWithLazer = false;
    bool isRedToSafe = false;
    bool isTarakanStaticOnRed = false;
    bool isTarakanStaticOnBeton = false;
    int stepMoveBeton = 10;
    float speedMoveBeton = 0.01f;
    float koefSpeedPila = 1.0f;
    float zazorF = 2.5f;
    float timeRed = 0.3f;
    float timeBlack = 1.0f;
    float koefPilaWay = 1.0f;
    float kStekloTarakanSpeed = 1.0f;
    float fireLenghtPilahtWay = 0.5f;
    float speedAnimFire = 1.0f;
    px::Handle<ClassLevelPlayer> player;  // this track's fragment player, when it has one
    px::Handle<px::Object> tempBeton;     // the placeholder column
    px::Handle<px::Object> TRUBA;         // the pipe container (the ClassOneTrack object)
    int indStartMoveBeton = 0;
    std::vector<float> arrHeightAddNextAlgoritm;  // where the next creator's settings take over
    glm::vec3 deltaYPosEffect{0.0f, 20.0f, 0.0f};
    bool isNeedDeltaBack = false;
    glm::vec3 startPos{0.0f};
    int counterStepMoveBeton = 0;
    px::AssetRef lazerForReplace;
    px::Callback action;  // called when the track has settled into its place
    // The sounds of the track settling into place.
    px::Handle<ClassSound> soundRotate;
    px::Handle<ClassSound> soundClose;
    px::Handle<ClassSound> soundElectro;
    px::Handle<ClassSound> soundAttle;

    // Makes the track's sounds, finds the pipe container and the fragment player, and puts up
    // the placeholder column, which stands for the tower until it is built.
    void init();
    // Destroys the fragment player's object.
    void removePlayer();
    // Builds the tower (reseeding the generation stream for this level first).
    void activate(bool isNeedTrubaRotate) override;
    bool needCreateNewTrubaOnUp(ClassTruba* nextTruba) override;

    // Play-time changes of the built tower.
    // Every lift paused under a red pipe moves on (after a death).
    void continueMoveBeton();
    // The pipe (a breaking glass pipe) gives its place to a clone of lazerForReplace; a pipe not
    // in the tower is left alone.
    void replaceOnLazer(ClassTruba* trubaReplace);
    // Every fire pipe gives its place to a clone of lazerForReplace and stays as locked scenery.
    void replaceFire();
    // Every red pipe gives its place to a clone of lazerForReplace (countReplace is not used).
    void replaceRedOnBlue(int countReplace);
    // The idle sounds of every item and pipe of the track, shown or not, are allowed (and those
    // shown start) / locked (and those shown stop).
    void setAllowSounds();
    void setLockSounds();
    // Every light pipe turns its glow to the camera's current angle.
    void setAngelForGradientLight();
    // Turns the track a further 180 degrees about the vertical in half a second.
    void rotate();

    px::Object* getLastTruba() const;
    bool getIsGribsExists() const;
    int getTarakanCount() const;
    int getPlaceType() const;
    // After a win: the pipes and items go, the placeholder column stands again as a solid.
    void removeTrubs();
    void addNewAlgoritmsBasedOnTrack(std::vector<px::Handle<ClassCreatorTrubsRnd>> list);
    // Shifts the track by deltaYPosEffect in the coordinates of parent (its place stays its
    // own parent's) so that it can settle back into place later.
    void createDeltaPosForEffect(px::Object* parent);
    // Lets a shifted track settle back (sound, then the flash) and calls method_in when it is
    // in place; a track that was never shifted calls at once.
    void goOnStartPosInJumper(px::Callback method_in);

    // Whether the last build stopped early on bad settings (see the log for why).
    bool isBuildStopped() const { return isBuildStopped_; }

private:
    void findContainer();
    void makeSounds();
    void findPlayer();
    void planNextAlgoritms();
    void startCreate();
    void registerPreplacedTrubs();
    bool createTrubaOnUp();
    void createLastBeton();
    void createFinishTruba();
    void setUpTarakans();
    bool isSwitchingTruba(const ClassTruba& truba) const;
    void activateNextAlgoritm();
    void prepareTruba(ClassTruba& truba);
    void handOverKindSettings(ClassTruba& truba) const;
    ClassTruba* cloneTruba(const px::AssetRef& pipeTemplate, float height, float centre);
    px::Object* parentForNewTruba() const;
    bool stopBuild(const char* problem, const std::string& truba);
    int countBelow(const std::string& className) const;
    px::Routine waitHideAllTrubs();
    // The end-of-build pass and its steps, in their order.
    void finishBuild();
    void hideShellsWhileShielded();
    void setFireSpeed();
    void setPilaWays();
    void createBetonNearFire();
    void setBetonMove();
    void makeMoveSet(ClassTruba& lower, ClassTruba& lift, ClassTruba& upper);
    void pilaStopIfFire();
    // Puts a clone of pipeTemplate in the place of the pipe at index: its parent, sibling
    // place, whole local scale, local height, scoring flags and list slot. The old pipe stays
    // where it is for the caller to destroy or lock. Returns the clone.
    ClassTruba* replaceTrubaAt(size_t index, const px::AssetRef& pipeTemplate);
    void replaceAndDestroyAt(size_t index);
    px::Routine settleBack();
    void onSettledBack();
    px::Routine flashAfterSettle();

    bool isBuildStopped_ = false;
};
