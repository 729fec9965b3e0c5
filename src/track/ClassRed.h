#pragma once
#include "platform/render/Material.h"
#include "platform/scene/Handle.h"
#include "track/ClassLightTruba.h"

namespace px {
class MeshRenderer;
}

// A red pipe. Its burning comes with its hit action; what is here is its safe look, which a
// level may ask for from the start.
class ClassRed : public ClassLightTruba {
    PX_BEHAVIOUR(ClassRed, ClassLightTruba)
public:
    px::Material matSafe;  // the safe look
    px::Handle<px::MeshRenderer> render;
    bool isStartSafe = false;
    // The pipe is harmless black (a plain red pipe only once it has been made safe).
    bool isBlack = false;
    px::Handle<px::Object> removeObjIfSafeMode;

    void awake() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
    // The end of the turn-safe animation: the pipe looks and counts as safe for good.
    virtual void stopAnimSafe();
};
