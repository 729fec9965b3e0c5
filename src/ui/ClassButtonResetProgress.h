#pragma once
#include "platform/scene/AssetRef.h"
#include "ui/ClassBaseButton.h"

// Opens the progress-reset question from its template.
class ClassButtonResetProgress : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonResetProgress, ClassBaseButton)
public:
    px::AssetRef panelResetProgress;

    void showPanel();
};
