#pragma once
#include <string>

#include "camera/StructLevelsSkin.h"
#include "platform/scene/Behaviour.h"

// Gives each level its colour mood. The controller's children are the table of level ranges,
// in order: a child named "041 purple" colours levels from 41 on in the skin "purple" (three
// digits, one separator, a skin name). When a level becomes playable the scene blends from the
// mood it has to the level's in small timed steps: fog, sky, ambient light and main light.
class ClassControllerLevelsSkin : public px::Behaviour {
    PX_BEHAVIOUR(ClassControllerLevelsSkin, px::Behaviour)
public:
    static constexpr int kLowLookLevel = 41;  // weak devices play levels 0..9 in this look
    static constexpr float kDuration = 3.0f;
    static constexpr float kBonusDuration = 1.5f;

    float duration = 1.0f;
    float smoothness = 0.02f;
    StructLevelsSkin black;
    StructLevelsSkin wite;
    StructLevelsSkin green;
    StructLevelsSkin yelow;
    StructLevelsSkin blue;
    StructLevelsSkin red;
    StructLevelsSkin purple;
    StructLevelsSkin realBlack;
    int curIndSkin = 0;
    int numLevel = 0;

    // The level whose range gives the skin: 41 for the first ten levels on a LOW device.
    static int lookUpLevel(int numLevel, const std::string& rating);
    // The first three characters as a number, 0 when they are not one.
    static int firstLevelOfRange(const std::string& childName);

    void createSkin(int numLevel, const std::string& nameLevel);
    // The skin name of the last range child whose first level is not above the level; empty
    // without one.
    std::string skinNameForLevel(int level) const;
    // The skin of that name (the first of the eight, in their order), red when none matches.
    const StructLevelsSkin& skinByName(const std::string& name) const;
    // The skin the last createSkin blended to.
    const StructLevelsSkin& targetSkin() const { return target_; }
    bool isBlending() const { return blending_; }

private:
    px::Routine blend(StructLevelsSkin skin);
    px::RoutineId blendRoutine_ = 0;
    StructLevelsSkin target_;
    bool blending_ = false;
};
