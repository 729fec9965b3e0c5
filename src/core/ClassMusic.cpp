/*
 * Plays one music clip at a time through a source owned by a behaviour that instance() creates on
 * first use. Apart from SetIsMute, which works on the mixer, the static calls act on that one
 * object. A fade is a chain of fadeStep calls that re-arm themselves by name, so playing, stopping
 * and pausing cancel the pending step first.
 */
#include "core/ClassMusic.h"

#include "core/ClassSound.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

ClassMusic* ClassMusic::Music = nullptr;
const std::string ClassMusic::path = "music/";

PX_REGISTER(ClassMusic) {
    PX_FIELD(curVolume);
    PX_FIELD(fadingStep);
    PX_OP(fadeStep);
}

ClassMusic::ClassMusic() : source_(std::make_unique<px::AudioSource>()) {}
// A unique_ptr cannot be copied, so the copy gets a source of its own; the other's clip and fade
// are not carried over.
ClassMusic::ClassMusic(const ClassMusic& other)
    : px::Behaviour(other),
      curVolume(other.curVolume),
      fadingStep(other.fadingStep),
      source_(std::make_unique<px::AudioSource>()) {}
ClassMusic::~ClassMusic() = default;

ClassMusic* ClassMusic::instance() {
    if (Music && Music->isAlive())
        return Music;
    ClassSound::Init();
    px::World& world = px::World::get();
    px::Object* o = world.createObject("ClassMusic");
    world.keepAcrossLoads(o);
    Music = o->addBehaviour<ClassMusic>();
    Music->source_->setGroup(px::AudioGroup::Music);
    return Music;
}

void ClassMusic::onDestroy() {
    // Only the registered player clears the pointer, so destroying a copy does not cut off the one
    // in use.
    if (Music == this)
        Music = nullptr;
    Super::onDestroy();
}

void ClassMusic::PlayMusic(const std::string& name, float volume, bool isLooping) {
    PlayMusic(px::AudioEngine::get().loadClip(path + name), volume, isLooping);
}

void ClassMusic::PlayMusic(px::AudioClipPtr clip, float volume, bool isLooping) {
    ClassMusic* m = instance();
    px::AudioSource& s = *m->source_;
    // A null clip never counts as the same one: it goes on to stop the source and leave it without
    // a clip.
    if (clip && clip == s.clip())
        return;  // the running music goes on, whatever the volume
    // A fade step still pending from StopMusic would otherwise go on lowering the new music's
    // volume.
    m->cancelInvoke("fadeStep");
    m->fading_ = false;
    s.stop();
    s.setClip(clip);
    s.setVolume(volume);
    m->curVolume = volume;
    s.setLoop(isLooping);
    if (clip)
        s.play();
    s.setPitch(1.0f);
    s.setGroup(px::AudioGroup::Music);
}

void ClassMusic::StopMusic(bool isWithDamping) {
    px::Log::write(px::Log::Level::Info, "ClassMusic StopMusic");
    ClassMusic* m = instance();
    if (!m->source_->clip())
        return;
    m->cancelInvoke("fadeStep");
    if (isWithDamping) {
        m->fading_ = true;
        m->fadeStep();
        return;
    }
    m->source_->stop();
    m->source_->setClip(nullptr);
}

void ClassMusic::fadeStep() {
    // From volume 1 with a step of 0.05 the fade takes about 20 steps, 0.05 seconds apart, so
    // roughly one second.
    float v = source_->volume() - fadingStep;
    if (v > 0) {
        source_->setVolume(v);
        invoke("fadeStep", 0.05f);
        return;
    }
    fading_ = false;
    source_->stop();
    // PlayContinue sets no volume, so without this the music would restart at the last, almost
    // silent level.
    source_->setVolume(curVolume);  // the clip stays assigned
}

void ClassMusic::Pause() {
    ClassMusic* m = instance();
    if (!m->source_->clip())
        return;
    m->cancelInvoke("fadeStep");
    m->source_->pause();
}

void ClassMusic::PlayContinue() {
    ClassMusic* m = instance();
    px::AudioSource& s = *m->source_;
    if (!s.clip() || s.isPlaying())
        return;
    // Paused music goes on from where it was; stopped music starts again.
    if (s.isPaused())
        s.resume();
    else
        s.play();
}

void ClassMusic::ChangeValume(float volume) {
    ClassMusic* m = instance();
    if (!m->source_->clip())
        return;
    m->source_->setVolume(volume);
    m->curVolume = volume;
}

void ClassMusic::ChangePitch(float pitch) {
    ClassMusic* m = instance();
    if (m->source_->clip())
        m->source_->setPitch(pitch);
}

void ClassMusic::SetIsMute(bool isMute) {
    px::AudioEngine::get().mixer().setFloat("musicValume", isMute ? -80.0f : 0.0f);
}

void ClassMusic::waitMusicOver(px::Callback onOver) {
    startRoutine(waitOver(std::move(onOver)));
}

px::Routine ClassMusic::waitOver(px::Callback onOver) {
    for (;;) {
        // Waiting comes before the test, so even with nothing playing the callback runs at the end
        // of a frame.
        co_await px::endOfFrame();
        if (!source_->isPlaying())
            break;
    }
    onOver();
}
