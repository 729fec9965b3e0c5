#pragma once
#include "core/ClassBaseAnimation.h"

class ClassSound;

// One star challenge icon of the level panel: earned or not, as stored, and the opening of one
// earned since it was last shown, which pays one star into the wallet.
class ClassStarChellenge : public ClassBaseAnimation {
    PX_BEHAVIOUR(ClassStarChellenge, ClassBaseAnimation)
public:
    // The modes and the challenges, numbered as the stored statuses are.
    enum LevelMode { Standart = 0, Profi = 1 };
    enum IdChellenge {
        LEVEL_COMPLETE = 0,
        WIN_WITHOUT_DIE = 1,
        STAR_30_BUGS_KILLED = 2,
        STAR_60_BUGS_KILLED = 3,
        ALL_BUGS_KILLED = 4
    };
    static constexpr float kTakeVolume = 0.4f;
    static constexpr const char* kAnimOpen = "openChellenge";

    int levelMode = Standart;
    int idChellenge = LEVEL_COMPLETE;
    px::Handle<px::Object> picOpen;
    px::Handle<px::Object> picClose;
    px::Handle<px::Object> animGeted;
    bool isWillAnimOpen = false;

    void start() override;
    void showOld(int numLevelLocal, int numKvartal);
    void showNew(int numLevelLocal, int numKvartal);
    using ClassBaseAnimation::playAnimate;
    void playAnimate(float speed) override;
    void OnStopAnimOpen();

private:
    int status(int numLevelLocal, int numKvartal) const;
    void showOpen(bool isOpen);
    px::Handle<ClassSound> soundTakeSingl;
};
