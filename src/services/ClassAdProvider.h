#pragma once
#include <functional>
#include <memory>
#include <string>

class ClassRewardedAd;

// The advertising facility as the game uses it: initialise once, make rewarded adverts.
class ClassAdProvider {
public:
    virtual ~ClassAdProvider() = default;

    virtual void initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<ClassRewardedAd> createRewardedAd(const std::string& unitId) = 0;
};
