#pragma once
#include "track/ClassFishka.h"

// A bomb on a pipe: touching it lights the fuse; kSecondsToBlast later it blows up, and the
// hero's bomb action has decided his death unless the hand shield took it. On a concrete pipe
// it leaves a scorch mark that fades.
class ClassBomb : public ClassFishka {
    PX_BEHAVIOUR(ClassBomb, ClassFishka)
public:
    static constexpr float kSecondsToBlast = 0.5f;
    // The bomb keeps more of its pipe free than its own length.
    static constexpr float kHalfExtent = 0.65f;

    px::Handle<px::Object> sled;
    px::Handle<px::Object> pointForBoom;
    bool isNeedSled = false;
    bool isLit = false;

    void start() override;
    void placeOnTrub(ClassTruba* myParentTruba) override;
    void heroTouched(ClassHeroGameAnimations* hero, px::Object* who) override;
    void blast();

protected:
    float halfExtentFactor() const override { return kHalfExtent; }
};
