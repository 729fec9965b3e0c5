// The advert service: one rewarded advert kept loaded, reloaded after each show, retried after
// each failed load, and its notices turned into bus events; the local adverts behave as told.
#include <gtest/gtest.h>

#include "core/BusRecorder.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/data/DataError.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "services/ClassAdMob.h"
#include "services/ClassAdMobeReward.h"
#include "services/ClassAdSettings.h"
#include "services/ClassLocalAdPanel.h"
#include "services/ClassRewardedAd.h"

namespace {

// Plays the advert service through a world of its own, frame by frame, and checks which adverts it
// makes and which reward events reach the bus. start() puts the mode into the app config,
// registers the recorders and only then initialises the service; the tests move time on with
// frame() and seconds(). The bus callbacks, recorded posts, stored preferences and app config are
// shared by the whole process, so SetUp resets them before a test. The world belongs to the
// fixture object, so gtest makes a new one for each test.
class AdMob : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;  // five fixed steps a frame

    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        BusRecorder::posts().clear();
        px::PrefsStore::current().deleteAll();
        px::AppConfig::current() = px::AppConfig{};
    }
    void TearDown() override {
        // gtest runs TearDown before it destroys the fixture, so the callbacks go while the world
        // and its objects still exist.
        NotificationCenter::GetI()->clearCallbacks();
        px::AppConfig::current() = px::AppConfig{};
    }
    ClassAdMobeReward* start(const std::string& mode) {
        px::AppConfig::current().adverts = mode;
        BusRecorder::listen(
            world, {ClassAdMobeReward::ON_REWARD_AD_FAILED_TO_SHOW,
                    ClassAdMobeReward::ON_REWARD_AD_ERNED, ClassAdMobeReward::ON_REWARD_AD_CLOSED});
        ClassAdMob::GetI()->init();
        frame();
        return holder();
    }
    ClassAdMobeReward* holder() { return ClassAdMob::GetI()->adMobeReward.get(); }
    void frame() { world.frame(kFrame); }
    void seconds(float s) {
        // Rounds to the nearest whole frame: 1.6 s / 0.1 s gives 16 frames, even if the float
        // quotient comes out a little under 16 and plain truncation would give 15.
        for (int i = 0; i < int(s / kFrame + 0.5f); ++i)
            frame();
    }
    ClassLocalAdPanel* advertPanel() {
        for (px::Object* root : world.roots())
            if (auto* p = root->getBehaviourInChildren<ClassLocalAdPanel>())
                return p;
        return nullptr;
    }

    px::World world;
};

TEST_F(AdMob, InitialisingTwiceMakesOneAdvert) {
    ClassAdMobeReward* h = start("ok");
    ASSERT_NE(h, nullptr);
    const ClassRewardedAd* first = h->rewardedAd.get();
    ASSERT_NE(first, nullptr);
    ClassAdMob::GetI()->init();
    seconds(1);
    EXPECT_EQ(h->rewardedAd.get(), first);
    EXPECT_EQ(world.roots().size(), 4u);  // the service and the three recorders
}

TEST_F(AdMob, TheServiceIsOneAndOutlivesASceneChange) {
    ClassAdMob* service = ClassAdMob::GetI();
    EXPECT_EQ(ClassAdMob::GetI(), service);
    world.loadSceneNow("Demo");
    EXPECT_EQ(ClassAdMob::GetI(), service);
}

TEST_F(AdMob, TheTestSwitchPicksTheTestUnitForTheNextAdvertOnly) {
    const ClassAdSettings settings = ClassAdSettings::Load();
    ClassAdMobeReward* h = start("ok");
    EXPECT_EQ(h->rewardedAd->unitId(), settings.rewardedUnitId);
    ClassSharePrefs::IsAdTest(1);
    EXPECT_EQ(h->rewardedAd->unitId(), settings.rewardedUnitId);  // made before the switch
    seconds(2);
    h->tryShowAd();
    seconds(7);  // watched and closed
    // The advert closes within 6.1 s of the 7 s above, so at least 20.9 s have passed since the
    // close when the unit is checked: enough for the 20 s wait.
    seconds(20);
    EXPECT_EQ(h->rewardedAd->unitId(), settings.testRewardedUnitId);
}

TEST_F(AdMob, AWatchedAdvertRewardsThenClosesAndANewOneLoadsTwentySecondsLater) {
    ClassAdMobeReward* h = start("ok");
    seconds(1.6f);
    ASSERT_TRUE(h->isRewardedAdLoaded());
    h->tryShowAd();
    EXPECT_NE(advertPanel(), nullptr);
    seconds(6.1f);
    EXPECT_EQ(BusRecorder::names(),
              (std::vector<std::string>{ClassAdMobeReward::ON_REWARD_AD_ERNED,
                                        ClassAdMobeReward::ON_REWARD_AD_CLOSED}));
    EXPECT_EQ(advertPanel(), nullptr);
    // A show asked for 5 s after the close finds nothing loaded.
    seconds(5);
    h->tryShowAd();
    EXPECT_EQ(BusRecorder::names().back(), ClassAdMobeReward::ON_REWARD_AD_FAILED_TO_SHOW);
    // 5 + 16.6 = 21.6 s since the watch ended: room for the 20 s wait and a 1.5 s load, but not
    // for a wait started afresh by the refused show.
    seconds(16.6f);
    EXPECT_TRUE(h->isRewardedAdLoaded());
}

TEST_F(AdMob, TheCloseButtonEndsTheAdvertWithoutReward) {
    ClassAdMobeReward* h = start("ok");
    seconds(1.6f);
    h->tryShowAd();
    seconds(2);
    ASSERT_NE(advertPanel(), nullptr);
    advertPanel()->pressClose();
    frame();
    EXPECT_EQ(BusRecorder::names(),
              (std::vector<std::string>{ClassAdMobeReward::ON_REWARD_AD_CLOSED}));
    // Runs past the point where the full advert would have paid, so a late reward would show up as
    // a second post.
    seconds(10);
    EXPECT_EQ(BusRecorder::names().size(), 1u);
}

TEST_F(AdMob, AFailedLoadIsRetriedEveryTwentySeconds) {
    ClassAdMobeReward* h = start("fail");
    const ClassRewardedAd* first = h->rewardedAd.get();
    seconds(2);  // failed at 1.5 s
    EXPECT_FALSE(h->isRewardedAdLoaded());
    // start() ran one frame of 0.1 s, so the next check falls at 21.1 s, just before the retry due
    // at 1.5 + 20 = 21.5 s; the one after it falls at 22.1 s.
    seconds(19);
    EXPECT_EQ(h->rewardedAd.get(), first);
    seconds(1);
    const ClassRewardedAd* second = h->rewardedAd.get();
    EXPECT_NE(second, first);
    seconds(21.6f);
    EXPECT_NE(h->rewardedAd.get(), second);
    // At 43.7 s the third advert, made at about 43 s, is still loading, so the show is refused.
    // The failed loads themselves post none of the recorded events.
    h->tryShowAd();
    EXPECT_EQ(BusRecorder::names(),
              (std::vector<std::string>{ClassAdMobeReward::ON_REWARD_AD_FAILED_TO_SHOW}));
}

TEST_F(AdMob, AnAdvertThatNeverAnswersIsNeverReady) {
    ClassAdMobeReward* h = start("never");
    seconds(60);
    EXPECT_FALSE(h->isRewardedAdLoaded());
}

TEST_F(AdMob, TheRetryWaitStandsWhileTheGameIsPaused) {
    ClassAdMobeReward* h = start("fail");
    seconds(2);
    const ClassRewardedAd* first = h->rewardedAd.get();
    world.setTimeScale(0);
    // Frames still run at time scale 0 but game time stands, so a wait counted in frames would end
    // here. About 0.6 s of the wait was used before the pause, and the 20 s after it complete it.
    seconds(30);
    EXPECT_EQ(h->rewardedAd.get(), first);
    world.setTimeScale(1);
    seconds(20);
    EXPECT_NE(h->rewardedAd.get(), first);
}

TEST(AdSettings, TheFlagOverridesTheSettingsAndTakesOnlyKnownModes) {
    px::AppConfig::current() = px::AppConfig{};
    EXPECT_EQ(ClassAdSettings::Load().localMode, "ok");
    for (const char* mode : {"ok", "fail", "never", "close-early"}) {
        std::string error;
        const char* argv[] = {"pylonix", "--adverts", mode};
        auto config = px::AppConfig::parse(3, argv, error);
        ASSERT_TRUE(config) << mode << error;
        px::AppConfig::current() = *config;
        EXPECT_EQ(ClassAdSettings::Load().localMode, mode);
    }
    std::string error;
    const char* argv[] = {"pylonix", "--adverts", "sometimes"};
    EXPECT_FALSE(px::AppConfig::parse(3, argv, error));
    // The message has to name the rejected option, since the empty parse result does not say what
    // was wrong.
    EXPECT_NE(error.find("--adverts"), std::string::npos);
    px::AppConfig::current() = px::AppConfig{};
}

}  // namespace
