#pragma once
#include <string>

#include "platform/scene/AssetRef.h"
#include "platform/scene/Handle.h"
#include "services/ClassRewardedAd.h"

namespace px {
class Object;
}
class ClassLocalAdPanel;

// A rewarded advert played on this machine, for a build without an advertising network: it
// loads after a delay (or fails, or never answers), shows a full-screen advert panel for some
// seconds with a close button, and grants the reward only when it has been watched to the end.
// Its clock is real (unscaled) time, as a network's is; its provider ticks it every frame.
class ClassLocalRewardedAd : public ClassRewardedAd {
public:
    struct Setup {
        std::string mode = "ok";  // "ok", "fail", "never", "close-early"
        float loadSeconds = 1.5f;
        float showSeconds = 5.0f;
        float closeEarlySeconds = 1.5f;
        float closeAfterRewardSeconds = 1.0f;
        px::AssetRef prefAdPanel;
    };

    ClassLocalRewardedAd(std::string unitId, Setup setup);
    ~ClassLocalRewardedAd() override;

    const std::string& unitId() const override { return unitId_; }
    void setNotices(Notices notices) override { notices_ = std::move(notices); }
    void load(const std::string& testDeviceId) override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void show() override;

    void tick(float unscaledDelta);
    bool isShowing() const { return state_ == State::Showing; }

private:
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed };
    void tickLoading();
    void tickShowing();
    void close();
    ClassLocalAdPanel* panel() const;

    std::string unitId_;
    Setup setup_;
    Notices notices_;
    State state_ = State::Created;
    float clock_ = 0.0f;
    bool isRewarded_ = false;
    px::Handle<px::Object> panelObject_;
};
