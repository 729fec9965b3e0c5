#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

class ClassLevelInSelector;

// A floor of a selector house, holding one level icon.
class ClassEtazhHouseInSelector : public px::Behaviour {
    PX_BEHAVIOUR(ClassEtazhHouseInSelector, px::Behaviour)
public:
    px::Handle<ClassLevelInSelector> iconLevel;

    // Numbers the icon and hides it.
    void init(int n);
    void showIconsLevel(bool isHouseWinFull);
    void hideIconsLevel();
};
