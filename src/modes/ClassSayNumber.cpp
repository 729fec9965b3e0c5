/*
 * Plays the recorded clip of a number through an audio source of its own, which awake creates;
 * before that, say only logs.
 */
#include "modes/ClassSayNumber.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Log.h"

PX_REGISTER(ClassSayNumber) {
    PX_FIELD(nums);
}

ClassSayNumber::ClassSayNumber() = default;
// The source is owned through a unique_ptr and is not copied: a copy takes the clips and gets its
// own source in awake.
ClassSayNumber::ClassSayNumber(const ClassSayNumber& other) : Behaviour(other), nums(other.nums) {}
ClassSayNumber::~ClassSayNumber() = default;

void ClassSayNumber::awake() {
    audioSource_ = std::make_unique<px::AudioSource>();
    audioSource_->setGroup(px::AudioGroup::Sound);
}

void ClassSayNumber::say(int num) {
    if (num < 1 || num > int(nums.size()) || !audioSource_) {
        px::logInfo("ClassSayNumber", "say", "num", num, "problem", "no clip for it");
        return;
    }
    px::AudioClipPtr clip = px::AudioEngine::get().loadClip(nums[size_t(num - 1)].path);
    if (!clip)
        return;
    audioSource_->setClip(clip);
    audioSource_->setVolume(kVolume);
    audioSource_->play(0.0f);
}
