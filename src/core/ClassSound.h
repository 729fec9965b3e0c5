#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"

namespace px {
class AudioSource;
class Object;
}  // namespace px

// One playable sound: a scene object with an audio source, made on demand from a clip or a clip
// name, optionally shared as the one object of its clip. One-shots remove themselves when done.
// Every live sound object is in ArrSounds, however it was made (on demand, from scene data or
// from a template), so pausing all sounds reaches each of them.
class ClassSound : public px::Behaviour {
    PX_BEHAVIOUR(ClassSound, px::Behaviour)
public:
    static std::vector<px::Handle<ClassSound>> ArrSounds;
    static const std::string path;  // "sounds/"

    bool isDestroyAfterOver = false;
    float volumeSound = 1.0f;
    bool isDestroyIf0Volume = false;
    float fadingStep = 0.05f;
    std::string nameClip;
    bool isSinglton = false;

    ClassSound();
    ClassSound(const ClassSound& other);
    ~ClassSound() override;

    // Loads the mixer if it is not loaded yet (the mixer lives in the audio engine).
    static void Init();
    static ClassSound* GetSoundObject(const std::string& nameClip, px::Object* parent,
                                      bool isSinglton);
    // The clip forms take a clip of the scene's table ("sounds/bomb"); the clip's own name
    // ("bomb") becomes nameClip, so a clip and its name find the same shared object.
    static ClassSound* GetSoundObject(const px::AssetRef& clip, px::Object* parent,
                                      bool isSinglton);
    static ClassSound* InitAndPlay(const std::string& nameClip, float volume,
                                   bool isDestroyAfterOver, bool isLoop, uint64_t delay);
    static ClassSound* InitAndPlay(const px::AssetRef& clip, float volume, bool isDestroyAfterOver,
                                   bool isLoop, uint64_t delay);
    static void SetIsMute(bool isMute);
    static void SetPauseAll();
    static void SetContinueAll();

    void play(float volume, bool isDestroyAfterOver, bool isLoop, uint64_t delay);
    void setVolume(float volume);
    void stop();
    void setPause();
    void setContinue();
    void stopWithDamping(bool isDestroyIf0Volume, float step);

    px::AudioSource* audioSours() const { return source_.get(); }
    void awake() override;
    void update() override;
    void onDestroy() override;
    void fadeStep();

private:
    // The shared object of a clip name, or a new object playing the clip resource.
    static ClassSound* makeSoundObject(const std::string& nameClip, const std::string& resource,
                                       px::Object* parent, bool isSinglton);
    void joinArrSounds();
    bool sourceUsable() const;
    std::unique_ptr<px::AudioSource> source_;
};
