#pragma once
#include <memory>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"

namespace px {
class AudioSource;
}

// The scene's table of named clips, so code can play them by field, and the exclusive player.
class ClassSoundManager : public px::Behaviour {
    PX_BEHAVIOUR(ClassSoundManager, px::Behaviour)
public:
    static ClassSoundManager* GetI;

    // Clip fields (scene data: "sounds/NAME" or, for music, "music/NAME").
    px::AssetRef ending4, ending2, onFinish, onFinish2, shipenie, zw2, shot, udushenieKor, onBrown,
        bomb, upal, soundscape, military_rotor, button_beep, takeStar2, explosion008, getAchi_1,
        startRotateElecroRychag, tarakanDie, brosok, select_1, lightRoofOn, rocketLaunch,
        pilaStandart, pilaAction, win, endingepic2, trubaMove2, flame, counter, mechanizm, metal,
        plasmaLazer, take, light_, levelUp, houseOpen, winLevel, touchMoveBeton, hightDone, musGame,
        musBonus4, bonusTrack, bugDie, tresk, ship, confirm, blast, wrath, boing, beeps, starFly,
        achi2, achi3, achi4, achi5, achi6, iconGrow, musLevel100, attle, grohot;

    ClassSoundManager();
    ClassSoundManager(const ClassSoundManager& other);
    ~ClassSoundManager() override;
    void awake() override;
    void onDestroy() override;

    // Plays the clip on the manager's own source, cutting off what it played.
    static void PlayExclusive(const px::AssetRef& clip, float volume);
    px::AudioSource* audioSource() const { return source_.get(); }

private:
    std::unique_ptr<px::AudioSource> source_;
};
