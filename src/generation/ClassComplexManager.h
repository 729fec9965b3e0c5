#pragma once
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

class ClassCreatorTrubsRnd;
class ClassHouseActivating;
class ClassJumpersGenerator;
class ClassTrubaJumper;

// Plays the level templates as one continuous column: the current track on its jumper, and one
// more jumper with the next level's track stacked on top, until the last track of the house
// has been stacked. At most three jumpers with their tracks exist at a time.
class ClassComplexManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassComplexManager, px::Behaviour)
public:
    static constexpr size_t kMaxJumpers = 3;
    // The first jumper stands this far below the column's origin.
    static constexpr float kFirstJumperY = -7.5f;
    // How far a start column turned upside down moves along the jumper's z.
    static constexpr float kStartBetonShift180 = 0.65f;

    static ClassComplexManager* ComplexManager;

    std::vector<px::Handle<ClassTrubaJumper>> arrJumpers;
    px::Handle<ClassJumpersGenerator> jumpersGenerator;
    int indCurJumper = 0;
    int numGroup = 0;
    float allDist = 0.0f;
    px::Handle<ClassCreatorTrubsRnd> currentTrack;
    px::Handle<ClassTrubaJumper> firstJumper;
    px::Handle<ClassHouseActivating> houseActivating;  // the house placed on the last track
    bool isStopCreateJumpers = false;
    std::string nameCurrentLumper;
    px::Material matBeton;
    px::Handle<ClassCreatorTrubsRnd> nextTrack;
    px::Handle<ClassTrubaJumper> lastJumper;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Builds the first track of the level on its jumper.
    void activateFirstTrack(int numLevel, int numGroup_);
    // Stacks the next level's jumper on the first track, unless the column is complete.
    void createSecondTrack();
    void addNewJumper(ClassTrubaJumper* newJumper, bool isRemoveLast);
    // The track on the next jumper becomes current; one more jumper is stacked ahead of it.
    void setNextTrack();
    void NEED_SHOW_WIN(px::Behaviour* arg);

private:
    void placeFirstJumper(ClassTrubaJumper& jumper);
    void turnFirstJumper(ClassTrubaJumper& jumper);
    void giveStartBetonMaterial(ClassTrubaJumper& jumper) const;
    void adoptTrack(ClassTrubaJumper& jumper);
    void dropOldJumpers();
    void stackNextLevel();
    void testStopCreateJumpers(ClassTrubaJumper& jumper);
};
