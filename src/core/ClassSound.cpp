/*
 * Plays sound effects through scene objects that each own one audio source. The static makers
 * resolve a clip, reuse a shared object or create a new one, and hand it back for play(). Objects
 * built from scene data or by cloning get ready in awake() instead, and both routes enter
 * ArrSounds, the static list that the pause and continue calls walk. An object leaves the list in
 * onDestroy(), which can follow from update() when a one-shot ends or from fadeStep() when a fade
 * ends.
 */
#include "core/ClassSound.h"

#include <algorithm>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Holds handles, not owning pointers: an entry can outlast its object, and get() then gives null,
// so every reader tests it.
std::vector<px::Handle<ClassSound>> ClassSound::ArrSounds;
const std::string ClassSound::path = "sounds/";

PX_REGISTER(ClassSound) {
    PX_FIELD(isDestroyAfterOver);
    PX_FIELD(volumeSound);
    PX_FIELD(isDestroyIf0Volume);
    PX_FIELD(fadingStep);
    PX_FIELD(nameClip);
    PX_FIELD(isSinglton);
    // fadeStep() schedules its next run by this name, so the two must match.
    PX_OP(fadeStep);
}

ClassSound::ClassSound() : source_(std::make_unique<px::AudioSource>()) {}

// A copy gets a source of its own: two objects never share one.
ClassSound::ClassSound(const ClassSound& other)
    : px::Behaviour(other),
      isDestroyAfterOver(other.isDestroyAfterOver),
      volumeSound(other.volumeSound),
      isDestroyIf0Volume(other.isDestroyIf0Volume),
      fadingStep(other.fadingStep),
      nameClip(other.nameClip),
      isSinglton(other.isSinglton),
      source_(std::make_unique<px::AudioSource>()) {
    // Only clip and group carry over to the new source; volume, loop and playback state do not.
    source_->setClip(other.source_->clip());
    source_->setGroup(other.source_->group());
}

// Defined here because unique_ptr needs the complete AudioSource, which the header only
// forward-declares.
ClassSound::~ClassSound() = default;

void ClassSound::Init() {
    px::AudioEngine::get();
}

ClassSound* ClassSound::GetSoundObject(const std::string& name, px::Object* parent,
                                       bool singleton) {
    return makeSoundObject(name, path + name, parent, singleton);
}

ClassSound* ClassSound::GetSoundObject(const px::AssetRef& clip, px::Object* parent,
                                       bool singleton) {
    // "sounds/bomb" gives "bomb". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    const std::string name = clip.path.substr(clip.path.find_last_of('/') + 1);
    return makeSoundObject(name, clip.path, parent, singleton);
}

// Returns null when the clip can't be loaded, so callers must check. When a shared object is
// found, it comes back as it is and parent is ignored.
ClassSound* ClassSound::makeSoundObject(const std::string& name, const std::string& resource,
                                        px::Object* parent, bool singleton) {
    if (singleton) {
        std::erase_if(ArrSounds, [](const px::Handle<ClassSound>& h) { return !h.get(); });
        // Only objects made as shared match; an ordinary sound of the same clip is never handed
        // out.
        for (const auto& h : ArrSounds)
            if (ClassSound* s = h.get(); s && s->isSinglton && s->nameClip == name)
                return s;
    }
    // Loaded before the object is created, so a failure leaves nothing behind in the scene.
    px::AudioClipPtr clip = resource.empty() ? nullptr : px::AudioEngine::get().loadClip(resource);
    if (!clip) {
        px::Log::write(px::Log::Level::Error, "ClassSound GetSoundObject clip==null! " + name);
        return nullptr;
    }
    px::World& world = px::World::get();
    std::string objectName = "sound_" + name + (singleton ? "_Singlton" : "");
    px::Object* o = world.createObject(objectName, parent);
    auto* sound = o->addBehaviour<ClassSound>();
    sound->isSinglton = singleton;
    sound->nameClip = name;
    sound->source_->setClip(clip);
    sound->source_->setGroup(px::AudioGroup::Sound);
    // Joining twice is harmless, so it doesn't matter whether awake() has already run.
    sound->joinArrSounds();
    return sound;
}

ClassSound* ClassSound::InitAndPlay(const std::string& name, float volume, bool destroyAfterOver,
                                    bool loop, uint64_t delay) {
    ClassSound* sound = GetSoundObject(name, nullptr, false);
    if (sound)
        sound->play(volume, destroyAfterOver, loop, delay);
    return sound;
}

ClassSound* ClassSound::InitAndPlay(const px::AssetRef& clip, float volume, bool destroyAfterOver,
                                    bool loop, uint64_t delay) {
    ClassSound* sound = GetSoundObject(clip, nullptr, false);
    if (sound)
        sound->play(volume, destroyAfterOver, loop, delay);
    return sound;
}

// Sound objects of scene data and templates are made by the scene builder and by cloning, not
// by GetSoundObject: they join the list when they come alive.
void ClassSound::awake() {
    Super::awake();
    joinArrSounds();
    // Scene data names the clip; a copy or an object made on demand already holds it.
    if (!source_->clip() && !nameClip.empty()) {
        // The folder is added here, so nameClip must be the bare name.
        source_->setClip(px::AudioEngine::get().loadClip(path + nameClip));
        source_->setGroup(px::AudioGroup::Sound);
    }
}

void ClassSound::joinArrSounds() {
    px::Handle<ClassSound> me(this);
    if (std::find(ArrSounds.begin(), ArrSounds.end(), me) == ArrSounds.end())
        ArrSounds.push_back(me);
}

void ClassSound::SetIsMute(bool isMute) {
    // Acts on one mixer parameter, leaving the volume of each source untouched.
    px::AudioEngine::get().mixer().setFloat("soundsValume", isMute ? -80.0f : 1.0f);
}

void ClassSound::SetPauseAll() {
    for (const auto& h : ArrSounds)
        if (ClassSound* s = h.get())
            s->setPause();
}

void ClassSound::SetContinueAll() {
    for (const auto& h : ArrSounds)
        if (ClassSound* s = h.get())
            s->setContinue();
}

bool ClassSound::sourceUsable() const {
    return isActiveAndEnabled() && source_;
}

// Does nothing on an inactive object. A delay of 22050 samples starts the sound after 0.5 seconds.
void ClassSound::play(float volume, bool destroyAfterOver, bool loop, uint64_t delay) {
    if (!sourceUsable())
        return;
    isDestroyAfterOver = destroyAfterOver;
    source_->setVolume(volume);
    source_->setLoop(loop);
    // The delay is given in the audio platform's sample units: at 44.1 kHz.
    source_->play(double(delay) / 44100.0);
}

void ClassSound::setVolume(float volume) {
    if (!sourceUsable())
        return;
    volumeSound = volume;
    source_->setVolume(volume);
}

void ClassSound::stop() {
    source_->stop();
}

void ClassSound::setPause() {
    if (source_->isPlaying())
        source_->pause();
}

void ClassSound::setContinue() {
    source_->resume();
}

void ClassSound::stopWithDamping(bool destroyIf0Volume, float step) {
    // With nothing playing there is no fade, and the object stays even if destroyIf0Volume is
    // true.
    if (!source_->isPlaying())
        return;
    isDestroyIf0Volume = destroyIf0Volume;
    // A step of nothing would fade for ever: such a fade ends at once.
    fadingStep = step > 0 ? step : 1.0f;
    fadeStep();
}

void ClassSound::fadeStep() {
    // From volume 1 with step 0.25 the volume goes 0.75, 0.5, 0.25, and the fourth call stops the
    // source, about 0.15 seconds after the first.
    float v = source_->volume() - fadingStep;
    if (v > 0) {
        source_->setVolume(v);
        invoke("fadeStep", 0.05f);
        return;
    }
    // Stopping comes before the volume is restored, otherwise the end of the fade would be heard
    // loud again.
    source_->stop();
    source_->setVolume(volumeSound);
    if (isDestroyIf0Volume)
        world().destroy(object());
}

void ClassSound::update() {
    Super::update();
    // A paused one-shot is not over: only a source that neither plays nor rests paused is done.
    if (isDestroyAfterOver && !source_->isPlaying() && !source_->isPaused())
        world().destroy(object());
}

void ClassSound::onDestroy() {
    source_->stop();
    px::Handle<ClassSound> me(this);
    // Also sweeps out handles whose objects are already gone.
    std::erase_if(ArrSounds,
                  [&me](const px::Handle<ClassSound>& h) { return h == me || !h.get(); });
    Super::onDestroy();
}

namespace {
// Sound recipes are rendered at build time; a recipe counts as loaded when its clip reads.
void checkRenderedClip(const std::string& name) {
    if (!px::AudioEngine::get().loadClip(name))
        throw px::DataError(name + ".json: the recipe has no rendered clip (build px_sounds)");
}

// Initialising this constant registers both checkers during static initialisation; its value is
// never read, hence maybe_unused.
[[maybe_unused]] const bool gClipCheckers = [] {
    px::AssetLibrary::addChecker("sounds", &checkRenderedClip);
    px::AssetLibrary::addChecker("music", &checkRenderedClip);
    return true;
}();
}  // namespace
