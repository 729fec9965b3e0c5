#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Callback.h"

namespace px {
class AudioSource;
}

// The single music player, kept across scene loads.
class ClassMusic : public px::Behaviour {
    PX_BEHAVIOUR(ClassMusic, px::Behaviour)
public:
    static ClassMusic* Music;
    static const std::string path;  // "music/"

    float curVolume = 1.0f;
    float fadingStep = 0.05f;

    ClassMusic();
    ClassMusic(const ClassMusic& other);
    ~ClassMusic() override;

    static void PlayMusic(const std::string& name, float volume, bool isLooping);
    static void PlayMusic(px::AudioClipPtr clip, float volume, bool isLooping);
    static void StopMusic(bool isWithDamping);
    static void Pause();
    static void PlayContinue();
    static void ChangeValume(float volume);
    static void ChangePitch(float pitch);
    static void SetIsMute(bool isMute);
    // Calls back once, at the end of the first frame in which the music no longer plays.
    void waitMusicOver(px::Callback onOver);

    px::AudioSource* audioSours() const { return source_.get(); }
    void onDestroy() override;
    void fadeStep();

private:
    static ClassMusic* instance();
    px::Routine waitOver(px::Callback onOver);
    std::unique_ptr<px::AudioSource> source_;
    bool fading_ = false;
};
