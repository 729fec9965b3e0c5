#pragma once
#include "platform/render/Material.h"
#include "platform/scene/Handle.h"
#include "track/ClassLightTruba.h"

namespace px {
class Animator;
class MeshRenderer;
}  // namespace px
class ClassBeton;

// A red pipe: grabbing it burns the hero (the red action), and the pipe turns safe for good the
// first time it burns him: its turn-safe animation plays and it ends dull grey. It may ride on a
// lift (a moving concrete pipe), which stops while the hero holds on.
class ClassRed : public ClassLightTruba {
    PX_BEHAVIOUR(ClassRed, ClassLightTruba)
public:
    px::Material matSafe;  // the safe look
    px::Handle<px::MeshRenderer> render;
    px::Handle<ClassBeton> moveBeton;       // the lift this pipe rides on
    px::Handle<ClassTruba> trubaOverBeton;  // the red pipe at the lift's other end
    bool isStartSafe = false;
    // The pipe's own player; its clip is the turn-safe animation, frozen until the pipe burns.
    px::Handle<px::Animator> anim;
    // The pipe is harmless black (a plain red pipe only once it has been made safe).
    bool isBlack = false;
    px::Handle<px::Object> removeObjIfSafeMode;

    void awake() override;
    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
    void heroLeave() override;
    void setMoveBeton(ClassTruba* moveBeton) override;
    void setRedOverMoveBeton(ClassTruba* trubaOverBeton) override;
    // The pipe has burned the hero: it turns safe (once), and so does its partner over a lift.
    void startToSafe() override;
    // The end of the turn-safe animation: the pipe looks and counts as safe for good.
    virtual void stopAnimSafe();

protected:
    void removeGradient();

private:
    bool isTurningSafe_ = false;
};
