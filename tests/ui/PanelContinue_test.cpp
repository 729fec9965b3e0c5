// The continue offer: every way out of it posts exactly one answer, and the first offer differs
// from the later ones.
#include <gtest/gtest.h>

#include "ContinueScene.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace {
// True only if the object and all its parents are active. A null behaviour counts as not shown.
bool shown(const px::Behaviour* b) {
    return b && b->object()->activeInHierarchy();
}
}  // namespace

TEST(PanelContinue, PayingTenStarsLowersTheWalletByTenAndAllowsOnce) {
    ContinueScene s;
    // The first argument is the wallet, the second says whether an offer was seen before: true
    // gives a later offer, false the first one.
    s.open(25, true);
    ASSERT_TRUE(s.panel()->butStars->isInteractable());
    s.tap(s.panel()->butStars.get());
    // The price is taken with the tap, not after the hide: 25 - 10 = 15.
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 15);
    EXPECT_EQ(s.allows(), 1);
    s.seconds(3);  // long past the countdown and the hide
    EXPECT_EQ(s.allows(), 1);
    EXPECT_EQ(s.declines(), 0);
    EXPECT_EQ(s.count(ClassEventsName::PANEL_CONTINUE_HIDED), 1);
    EXPECT_EQ(s.panel(), nullptr);  // gone after hiding
}

TEST(PanelContinue, TheFirstOfferHasNoCountdownNorAdvertButOnlyStarsAndDecline) {
    struct Case {
        int stars;
        bool isStarsUnlocked;
    };
    // The two sides of the price: 9 stars leave the button locked, 10 are just enough.
    for (const Case c : {Case{9, false}, Case{10, true}}) {
        ContinueScene s;
        s.open(c.stars, false);
        // The plain pointer stays valid up to the decline below, since nothing closes this offer
        // before it.
        ClassPanelContinue* p = s.panel();
        EXPECT_TRUE(p->isHideProgress);
        EXPECT_FALSE(shown(p->progressBar.get())) << c.stars;
        EXPECT_FALSE(shown(p->butSeeAd.get())) << c.stars;
        EXPECT_TRUE(shown(p->butReset.get())) << c.stars;
        EXPECT_EQ(p->butStars->isInteractable(), c.isStarsUnlocked) << c.stars;
        // With fewer buttons in use the group is moved by yAddForButtons; a later offer leaves it
        // at 0.
        EXPECT_FLOAT_EQ(p->allButtons->localPosition().y, p->yAddForButtons);
        // The pulse of an unlocked star button grows it; a locked one stays still.
        s.seconds(0.6f);
        const float scale = p->butStars->object()->localScale().x;
        EXPECT_EQ(scale > 1.01f, c.isStarsUnlocked) << c.stars;
        // Without a countdown the offer waits for the player.
        s.seconds(10);
        EXPECT_EQ(s.allows() + s.declines(), 0) << c.stars;
        // Stored once the offer has opened, so that the next one counts as a later offer.
        EXPECT_EQ(px::PrefsStore::current().getInt(ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED),
                  1);
        s.tap(p->butReset.get());
        EXPECT_EQ(s.declines(), 1) << c.stars;
        // Declining costs nothing.
        EXPECT_EQ(ClassSharePrefs::AllStarsCount(), c.stars);
    }
}

TEST(PanelContinue, ALaterOfferRunsItsCountdownAndDeclinesOnceWhenItRunsOut) {
    ContinueScene s;
    s.open(3, true);
    ClassPanelContinue* p = s.panel();
    EXPECT_FALSE(p->isHideProgress);
    EXPECT_TRUE(shown(p->progressBar.get()));
    EXPECT_TRUE(shown(p->butSeeAd.get()));
    EXPECT_FALSE(shown(p->butReset.get()));
    EXPECT_FLOAT_EQ(p->allButtons->localPosition().y, 0.0f);
    ClassProgressBar* bar = p->progressBar.get();
    const float before = bar->currentValue;  // it started once the panel was open
    s.steps(50);
    EXPECT_EQ(s.declines(), 0);
    // One step of slack, since the bar may stand a step ahead or behind when it is read.
    EXPECT_NEAR(bar->currentValue, before + 50.0f * bar->speedScroll, bar->speedScroll);
    // Together with the 50 steps above this makes the 100 / speed steps of a full run: at a speed
    // of 0.5, for example, 200 - 50 = 150 more. The bar had already started, so it reaches its end
    // within them.
    s.steps(int(100.0f / bar->speedScroll) - 50);
    EXPECT_EQ(s.declines(), 1);
    EXPECT_EQ(s.allows(), 0);
    s.seconds(2);
    EXPECT_EQ(s.declines(), 1);
}

TEST(PanelContinue, AnOfferCutShortBeforeItHasOpenedCountsAsNotSeen) {
    ContinueScene s;
    ClassSharePrefs::AllStarsCount(0);
    // Cloned by hand because open() returns only when the panel has opened, and this test has to
    // act before that.
    px::Object* o = s.scene.world.cloneTemplate("templates/ui/panelContinue", s.scene.canvasObject);
    s.steps(5);  // opening
    s.scene.world.destroy(o);
    s.steps(1);
    // Still unset, so the next offer would be the first one again.
    EXPECT_EQ(px::PrefsStore::current().getInt(ClassPanelContinue::IS_PANEL_CONTINUE_SHOWED), 0);
}

TEST(PanelContinue, AChoiceMadeBeforeTheOfferOpenedKeepsItFromOpening) {
    ContinueScene s;
    ClassSharePrefs::AllStarsCount(0);
    px::Object* o = s.scene.world.cloneTemplate("templates/ui/panelContinue", s.scene.canvasObject);
    // The clone did not come from open(), so the scene has to be given its handle before panel()
    // can find it.
    s.panelHandle = o->getBehaviour<ClassPanelContinue>();
    s.steps(1);
    // One step in, the show is still running. The choice must count at once, and the panel must
    // still hide and go.
    s.panel()->pressToClose();
    s.seconds(2);
    EXPECT_EQ(s.declines(), 1);
    EXPECT_EQ(s.count(ClassEventsName::PANEL_CONTINUE_HIDED), 1);
    EXPECT_EQ(s.panel(), nullptr);
}

TEST(PanelContinue, AfterAChoiceEveryOtherChoiceDoesNothing) {
    ContinueScene s;
    s.open(30, false);
    ClassPanelContinue* p = s.panel();
    s.tap(p->butStars.get());
    // The handlers are called directly, past the buttons, so the panel itself has to refuse them.
    // They follow the tap at once, while the panel still exists and the pointer is valid.
    p->pressToClose();
    p->pressGiveStars();
    p->onOverProgress();
    EXPECT_EQ(s.allows(), 1);
    EXPECT_EQ(s.declines(), 0);
    // Paid once: 30 - 10 = 20. A second payment would leave 10.
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 20);
}

TEST(PanelContinue, NoButtonUnlocksAfterAChoice) {
    ContinueScene s("ok");
    s.open(12, true);
    s.seconds(1.0f);  // loaded, but the button has not looked again yet
    ASSERT_TRUE(s.advertLoaded());
    ClassButtonSeeAndToContinue* ad = s.panel()->butSeeAd.get();
    // Makes sure the button is still locked; otherwise the last check would prove nothing.
    ASSERT_FALSE(ad->isInteractable());
    s.tap(s.panel()->butStars.get());
    // The advert is loaded, so this look would unlock the button had no choice been made.
    ad->testAdActive();  // the look it would have taken while the panel goes
    EXPECT_FALSE(ad->isInteractable());
}

TEST(PanelContinue, StarsShortOfThePriceBuyNothingEvenWhenAskedDirectly) {
    ContinueScene s;
    s.open(9, true);
    // Skips the locked button, so the panel has to compare the wallet with the price itself: 9 is
    // less than 10.
    s.panel()->pressGiveStars();
    EXPECT_EQ(s.allows(), 0);
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 9);
    EXPECT_FALSE(s.panel()->isChoiceSelected);  // the player may still decline or watch
}

TEST(PanelContinue, AButtonPressedAndReleasedOffItDoesNothing) {
    ContinueScene s;
    s.open(25, true);
    ClassButtonStarContinue* stars = s.panel()->butStars.get();
    const glm::vec4 face = stars->image->color;
    const glm::vec3 scale = stars->object()->localScale();
    const glm::vec2 on = ContinueScene::centre(stars);
    s.scene.press(on);
    s.steps(1);
    // Measured against the scale from before the press, which need not be 1.
    EXPECT_FLOAT_EQ(stars->object()->localScale().x, scale.x * 1.1f);
    // Moves 600 units off the button with the finger still down, so the release lands elsewhere
    // and is no click.
    s.scene.moveTo(on + glm::vec2(0, 600));
    s.steps(1);
    s.scene.release(on + glm::vec2(0, 600));
    s.steps(1);
    EXPECT_EQ(s.allows(), 0);
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 25);
    EXPECT_FLOAT_EQ(stars->object()->localScale().x, scale.x);
    EXPECT_NEAR(stars->image->color.r, face.r, 1e-5f);
    EXPECT_FALSE(s.panel()->isChoiceSelected);
}

TEST(PanelContinue, TheLineTellsTheRoundedShareDone) {
    // Values are held within 0 to 100, and a half goes to the even neighbour: 49.5 gives 50, but
    // 48.5 gives 48.
    const std::pair<float, int> cases[] = {{37.2f, 37}, {123.4f, 100}, {-5.0f, 0},
                                           {49.5f, 50}, {48.5f, 48},   {100.0f, 100}};
    for (const auto& [dist, percent] : cases) {
        const std::string line = ClassPanelContinue::PercentText(dist);
        // Only the part before the first space is compared, so the words after the number are free
        // to change.
        EXPECT_EQ(line.substr(0, line.find(' ')), std::to_string(percent) + "%") << dist;
    }
    ContinueScene s;
    s.open(0, true, 37.2f);
    EXPECT_EQ(s.panel()->textPercent->text, ClassPanelContinue::PercentText(37.2f));
}

// ---- the advert path ---------------------------------------------------------------------------

TEST(PanelContinue, AnAdvertWatchedToTheEndAllowsOnce) {
    ContinueScene s("ok");
    s.open(0, true);
    s.seconds(1.5f);
    ASSERT_TRUE(s.advertLoaded());
    // The button looks for a loaded advert only now and then, so it may unlock a little after the
    // loading.
    s.steps(2);
    ASSERT_TRUE(s.panel()->butSeeAd->isInteractable());
    s.tap(s.panel()->butSeeAd.get());
    ASSERT_NE(s.advertPanel(), nullptr);
    s.seconds(4.5f);
    EXPECT_EQ(s.allows(), 0);  // still watching
    s.seconds(1);
    EXPECT_EQ(s.allows(), 1);
    s.seconds(3);
    EXPECT_EQ(s.allows(), 1);
    EXPECT_EQ(s.declines(), 0);
    EXPECT_EQ(s.advertPanel(), nullptr);
    // The advert path leaves the wallet alone.
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 0);
}

TEST(PanelContinue, AnAdvertClosedEarlyDeclinesAfterTheWaitForALateReward) {
    ContinueScene s("close-early");
    s.open(0, true);
    s.seconds(2);
    s.tap(s.panel()->butSeeAd.get());
    s.seconds(1.6f);  // the player closes it 1.5 s in
    EXPECT_EQ(s.advertPanel(), nullptr);
    // Long enough for the wait for a late reward to run out, after which the decline is posted.
    s.seconds(2);
    EXPECT_EQ(s.allows(), 0);
    EXPECT_EQ(s.declines(), 1);
}

TEST(PanelContinue, ARewardThatComesAfterTheCloseCountsOnlyWithinThreeSteps) {
    struct Case {
        int stepsBeforeReward;
        int allows, declines;
    };
    // Either side of the wait: after 2 steps the reward still counts, after 4 the decline has been
    // posted and the reward changes nothing.
    for (const Case c : {Case{2, 1, 0}, Case{4, 0, 1}}) {
        ContinueScene s;
        s.open(0, true);
        s.seconds(1.6f);
        ASSERT_TRUE(s.advertLoaded());
        s.panel()->pressShowAdsToContinue();
        // The service's notices, in the order a network may send them: the close first.
        NotificationCenter* bus = NotificationCenter::GetI();
        bus->postNotification(ClassAdMobeReward::ON_REWARD_AD_CLOSED);
        s.steps(c.stepsBeforeReward);
        bus->postNotification(ClassAdMobeReward::ON_REWARD_AD_ERNED);
        // Carries both cases past the end of the wait, so a second answer would show up here.
        s.steps(5);
        EXPECT_EQ(s.allows(), c.allows) << c.stepsBeforeReward;
        EXPECT_EQ(s.declines(), c.declines) << c.stepsBeforeReward;
    }
}

TEST(PanelContinue, WithNoAdvertLoadedTheAdvertButtonStaysLockedAndTheOfferStillEnds) {
    ContinueScene s("never");
    s.open(0, true);
    s.seconds(1.5f);
    EXPECT_FALSE(s.panel()->butSeeAd->isInteractable());
    // A tap on the locked button must not count as a choice, or the countdown could no longer
    // decline.
    s.tap(s.panel()->butSeeAd.get());
    EXPECT_FALSE(s.panel()->isChoiceSelected);
    s.seconds(8);
    EXPECT_EQ(s.declines(), 1);  // the countdown ran out
    EXPECT_EQ(s.allows(), 0);
}

TEST(PanelContinue, AnAdvertThatCannotBeShownGrantsTheContinue) {
    ContinueScene s("never");
    s.open(0, true);
    // Called directly because the button stays locked without an advert. The continue is granted
    // within the call, before any step runs.
    s.panel()->pressShowAdsToContinue();
    EXPECT_EQ(s.allows(), 1);
    s.seconds(3);
    // The later steps bring neither a second grant nor a decline from the countdown.
    EXPECT_EQ(s.allows(), 1);
    EXPECT_EQ(s.declines(), 0);
}
