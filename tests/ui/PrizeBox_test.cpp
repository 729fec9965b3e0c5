// The welcome prize from its template: a touch before the panel has popped up does nothing, a
// held one opens the box; the stars are in the wallet from the moment the box opens and the
// counter shows each as it lands; the panel hands on once, after the last star has left.
#include <gtest/gtest.h>

#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "modes/ClassAllStars.h"
#include "modes/ClassStarsManager.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "ui/ClassPrize30Stars.h"
#include "ui/ClassPrizeBox.h"
#include "ui/ClassPrizeStar.h"

namespace {
constexpr float kStep = 0.02f;

struct PrizeScene {
    PrizeScene() {
        NotificationCenter::GetI()->clearCallbacks();
        px::PrefsStore::current().deleteAll();
        prizeObject = scene.world.cloneTemplate("templates/ui/prize30Stars", scene.canvasObject);
        prizeObject->setActive(false);
        prize = prizeObject->getBehaviour<ClassPrize30Stars>();
    }
    ~PrizeScene() { NotificationCenter::GetI()->clearCallbacks(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.frame(kStep);
    }
    void hold(bool down) {
        if (down)
            scene.press({540, 900});
        else
            scene.release({540, 900});
    }
    std::string counterText() const {
        const ClassPrizeBox* box = prize->prizeBox.get();
        const ClassAllStars* counter = box ? box->allStars.get() : nullptr;
        const px::Text* text = counter ? counter->textCount.get() : nullptr;
        return text ? text->text : "";
    }
    UiTestScene scene;
    px::Object* prizeObject = nullptr;
    ClassPrize30Stars* prize = nullptr;
    int handedOn = 0;
};
}  // namespace

TEST(PrizeBox, ATouchBeforeThePanelHasPoppedUpDoesNothing) {
    PrizeScene s;
    s.prize->init(30, [&] { ++s.handedOn; });
    s.steps(5);
    s.hold(true);
    s.steps(2);
    s.hold(false);
    s.steps(60);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), 0);
    EXPECT_EQ(ClassSharePrefs::IsPrizeWas(), 0);
    EXPECT_TRUE(s.prize->isMouseEnabled);
}

TEST(PrizeBox, ThePrizeIsInTheWalletAtOnceAndTheCounterCountsUpAsTheStarsLand) {
    PrizeScene s;
    ClassStarsManager::GetI().addStar(4);
    s.prize->init(30, [&] { ++s.handedOn; });
    s.steps(60);
    // A finger held down through the end of the pop-up opens the box at once.
    s.hold(true);
    s.steps(1);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), 34);
    EXPECT_EQ(ClassSharePrefs::IsPrizeWas(), 1);
    s.hold(false);
    s.steps(40);  // the box shakes, then the first stars fly
    const int shown = std::stoi(s.counterText());
    EXPECT_GE(shown, 4);
    EXPECT_LT(shown, 34);
    s.steps(400);
    EXPECT_EQ(s.counterText(), "34");
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), 34);
    EXPECT_EQ(s.handedOn, 1);
    EXPECT_FALSE(s.prizeObject->activeSelf());
}

TEST(PrizeBox, AStarStillFlyingWhenTheSceneGoesIsNotLost) {
    PrizeScene s;
    s.prize->init(30, {});
    s.steps(60);
    s.hold(true);
    s.steps(60);
    s.scene.world.destroy(s.prizeObject);
    s.steps(2);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), 30);
}

TEST(PrizeBox, APrizeOfNoStarsOpensAndCloses) {
    PrizeScene s;
    s.prize->init(0, [&] { ++s.handedOn; });
    s.steps(60);
    s.hold(true);
    s.steps(200);
    EXPECT_EQ(s.handedOn, 1);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), 0);
    EXPECT_EQ(ClassSharePrefs::IsPrizeWas(), 1);
}
