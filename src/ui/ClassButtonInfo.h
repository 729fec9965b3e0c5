#pragma once
#include "platform/scene/AssetRef.h"
#include "ui/ClassBaseButton.h"

// Opens the information panel from its template.
class ClassButtonInfo : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonInfo, ClassBaseButton)
public:
    px::AssetRef panelInfo;

    void showPanel();
};
