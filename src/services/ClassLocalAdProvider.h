#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Behaviour.h"
#include "services/ClassAdProvider.h"

class ClassLocalRewardedAd;

// The advertising facility of a build without an advertising network: its adverts are played on
// this machine (ClassLocalRewardedAd). It lives on the advert service's object and ticks its
// adverts every frame, so their notices come on the main thread. How they behave ("ok", "fail",
// "never", "close-early") comes from the advert settings or the --adverts flag.
class ClassLocalAdProvider : public px::Behaviour, public ClassAdProvider {
    PX_BEHAVIOUR(ClassLocalAdProvider, px::Behaviour)
public:
    std::string mode = "ok";
    float loadSeconds = 1.5f;
    float showSeconds = 5.0f;
    float closeEarlySeconds = 1.5f;
    float closeAfterRewardSeconds = 1.0f;
    px::AssetRef prefAdPanel;

    void initialize(std::function<void()> done) override;
    std::shared_ptr<ClassRewardedAd> createRewardedAd(const std::string& unitId) override;
    void update() override;

private:
    std::vector<std::weak_ptr<ClassLocalRewardedAd>> ads_;
};
