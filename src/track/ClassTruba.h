#pragma once
#include <string>
#include <vector>

#include "core/ClassBaseLevelObject.h"

class ClassFishka;
class ClassHeroGameAnimations;
struct StructFishka;

// A pipe of a track. Its mesh is one unit long along its local Y axis, centred on its origin and
// stretched by its Y scale, so heights along the pipe are local Y values in [-0.5, 0.5]. The base
// holds what every kind shares, and places items at free heights along the pipe.
class ClassTruba : public ClassBaseLevelObject {
    PX_BEHAVIOUR(ClassTruba, ClassBaseLevelObject)
public:
    // Returned by the free-height search when no height is free.
    static constexpr float kNoFreeHeight = -100.0f;

    // The kind of a pipe object: its first pipe behaviour. A pipe template is the pipe base
    // (collider and mesh, no pipe behaviour) plus one kind behaviour, and a template that
    // extends a kind template keeps that kind first, whatever it adds after it. The grab, the
    // items, the generator and the level checker all read a pipe's kind through here.
    static ClassTruba* kindOf(const px::Object& pipe);

    int indInArray = 0;
    int stepsForFishkas = 1;
    bool isOutFormArray = false;
    bool isDestroyOnStart = false;
    bool isSafeTruba = false;
    bool isCalculatedScores = false;
    bool isInversCalkulatedScores = false;
    bool isAllowDefouldSounds = false;
    bool isFirstOnLevel = false;
    float scaleYtruba = 1.0f;
    std::vector<float> arrBusyY;
    std::vector<std::string> arrIncomplatibleNames;
    bool isMoveMode = false;
    bool isMovePaused = false;
    float zazorF = 2.5f;
    float scaleYFishka = 0.0f;

    void start() override;
    virtual void removeAllFish();
    virtual void heroLeave();
    virtual void setMoveBeton(ClassTruba* moveBeton);
    virtual void setRedOverMoveBeton(ClassTruba* trubaOverBeton);
    void fixedUpdate() override;
    virtual void playDefouldSound();
    virtual void stopDefouldSound();
    virtual void setPlayDefouldSoundAllow(bool isAllow);
    virtual void startToSafe();
    void awake() override;
    // The hero's hands have grabbed this pipe; the kinds start their hit action here.
    virtual void triggerHeroEnter(ClassHeroGameAnimations* hero);
    virtual void initOnLevel(ClassTruba* lastTruba, bool isNeedBalka);
    virtual void heroTouched();

    // Places one item at a free random height; none when the pipe is full.
    ClassFishka* createAndPlace(const StructFishka& structFishka);
    // Places one item at the centre, with no free-height test and nothing reserved.
    bool createAndPlace(const StructFishka& structFishka, bool isInCenter);
    bool getIsExistFishkaNames(const std::vector<std::string>& arrNames) const;
    bool getIsAllowThisFishka(const std::string& tagFishka) const;
    // Stretches the pipe so its top reaches local height yUp of its parent, its bottom staying.
    void changeScaleToUpY(float yUp);

    bool getIsAllowDist(float y) const;
    float getAllowLocalY(float startY, int cours, float minY, float maxY) const;

private:
    px::Routine destroyAfterOneStep();
    ClassFishka* attachItem(const StructFishka& structFishka, float y, bool takePipeRotation);
};
