#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "core/ClassBaseAnimation.h"

class ClassTruba;
class ClassHeroGameAnimations;

// An item on a pipe: a hazard or a pick-up. It sits on its pipe's axis; the hero's hands reach
// it through the grab test (heroTouched), or it watches its own trigger.
class ClassFishka : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassFishka, ClassBaseAnimation)
public:
    using ClassBaseAnimation::playAnimate;

    bool isNeedFindFreePos = true;
    bool isAllowIfModeProfi = true;
    bool isAllowDefouldSounds = false;
    bool isHideOnMoveUp = false;
    bool isHideOnMoveDown = false;
    std::vector<std::string> arrIncomplatibleNames;
    bool isSafe = false;
    float realScale = 0.0f;
    px::Handle<ClassTruba> myTruba;
    glm::vec2 yDownUp{0.0f};

    void start() override;
    virtual void playDefouldSound();
    virtual void stopDefouldSound();
    virtual void setPlayDefouldSoundAllow(bool isAllow);
    virtual void heroStopOnMyTruba(ClassHeroGameAnimations* hero);
    virtual void setAction();
    void fixedUpdate() override;
    virtual void placeOnTrub(ClassTruba* myParentTruba);
    // The hero's hands touched the item; who is the object of the hero's hit controller.
    virtual void heroTouched(ClassHeroGameAnimations* hero, px::Object* who);
    virtual void triggerHeroExit(ClassHeroGameAnimations* hero);
    virtual bool getIsIgnorActiveDeactiveFishka(bool isNeedActive);
    virtual void setActiveFishkaOnChangedCoursMove(bool isActive);
    void onDestroy() override;
    void onTriggerExit(px::Collider& other) override;

protected:
    // Half the item's length along the pipe used for yDownUp (the bomb uses more).
    virtual float halfExtentFactor() const { return 0.5f; }
};
