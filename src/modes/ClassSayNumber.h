#pragma once
#include <memory>
#include <vector>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"

namespace px {
class AudioSource;
}

// Speaks a number with its recorded clip: nums[0] says one, nums[1] two, and so on.
class ClassSayNumber : public px::Behaviour {
    PX_BEHAVIOUR(ClassSayNumber, px::Behaviour)
public:
    static constexpr float kVolume = 0.8f;

    std::vector<px::AssetRef> nums;

    ClassSayNumber();
    ClassSayNumber(const ClassSayNumber& other);
    ~ClassSayNumber() override;

    void awake() override;
    // A number with no clip says nothing.
    void say(int num);

    px::AudioSource* audioSource() const { return audioSource_.get(); }

private:
    std::unique_ptr<px::AudioSource> audioSource_;
};
