#pragma once
#include <string>

#include "platform/scene/Behaviour.h"

class ClassLevelModeModule;

// The developer's tool that measures the star table: placed in the level scene, it plays every
// level from 0 to 100 in turn, counts the cockroaches each one is built with and logs the table.
// It wipes the whole store on its first start, so it is built only with the developer tools
// (PYLONIX_DEVELOPER_TOOLS) and never comes into a player's game.
class ClassModulStarCalculating : public px::Behaviour {
    PX_BEHAVIOUR(ClassModulStarCalculating, px::Behaviour)
public:
    px::Handle<ClassLevelModeModule> level;
    static bool IsFirst;
    static std::string TEXT_LOG;
    static std::string TEXT_LOG_LONG;
    static bool Is_Activated;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void CAMERA_COMES_TO_HERO_TO_START_MOVE(px::Behaviour* arg);

private:
    void countStars();
    void nextLevel();
};
