#pragma once
#include <functional>
#include <string>

// One rewarded advert of the advertising facility: made for a unit id, loaded with a request that
// names a test device, shown once. Its notices come on the game's main thread.
class ClassRewardedAd {
public:
    struct Notices {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void(const std::string& type, double amount)> earnedReward;
        std::function<void()> closed;
    };

    virtual ~ClassRewardedAd() = default;

    virtual const std::string& unitId() const = 0;
    virtual void setNotices(Notices notices) = 0;
    virtual void load(const std::string& testDeviceId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows a loaded advert; an advert that is not loaded ignores it.
    virtual void show() = 0;
};
