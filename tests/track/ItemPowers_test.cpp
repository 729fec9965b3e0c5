// The timed powers and the hazards' own rules, on the real hero: how long the hand shield and
// the fire shield protect, the helicopter's lift, the saw that ignores open hands, the bomb's
// scorch mark, the rocket launcher's swipe, and the energy bar.
#include "camera/ClassCamera.h"
#include "camera/ClassEffectManager.h"
#include "core/ClassSensorTouch.h"
#include "generation/StructFishka.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroShitFire.h"
#include "hero/ClassRocketController.h"
#include "hero/HeroRig.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "track/ClassActionHitFrame.h"
#include "track/ClassActionHitVertolet.h"
#include "track/ClassActionProtector.h"
#include "track/ClassActionProtectorFire.h"
#include "track/ClassBomb.h"
#include "track/ClassBombSled.h"
#include "track/ClassFire.h"
#include "track/ClassHandProtector.h"
#include "track/ClassPila.h"
#include "track/ClassPotolok.h"
#include "track/ClassVertolet.h"
#include "ui/ClassEnergy.h"

namespace {
// Checks each power and hazard by running the world for a set number of steps, 0.02 s each, and
// reading the state of the power, the item or the hero afterwards. The fixture makes a camera, a
// control manager and a hero, and zeroes the bus's post counts, which outlive a test. posts()
// reads those counts, giving 0 for an event that was not posted, so a test can tell one post from
// two. Items are placed with itemOn(); swipes are made by moving a touch sensor's position and
// posting its tap events.
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

class ItemPowers : public HeroRig {
protected:
    void SetUp() override {
        HeroRig::SetUp();
        NotificationCenter::GetI()->resetPostCounts();
        world.createObject("Main Camera")->addBehaviour<ClassCamera>();
        manager = world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
        spawnHero();
        manager->hero = hero;
        // Kinematic, the hero stays where he was put while the steps run; the helicopter test
        // turns this off.
        body()->setKinematic(true);
    }
    template <class T>
    T* itemOn(ClassTruba* pipe, const std::string& item) {
        pipe->initOnLevel(nullptr, false);
        // ASSERT macros need a function that returns void, so a failed placement is only recorded
        // here and the callers check the returned pointer for null.
        EXPECT_TRUE(
            pipe->createAndPlace(StructFishka(px::AssetRef{"templates/items/" + item}), true));
        return pipe->object()->getBehaviourInChildren<T>(true);
    }
    ClassActionProtector* shield() { return hero->actionHitProtector.get(); }

    ClassHeroControlManager* manager = nullptr;
};

TEST_F(ItemPowers, TheHandShieldBlinksAtLeastThirtyStepsAndEndsOnceTheHandsAreOpen) {
    struct Case {
        const char* name;
        int openHandsAtStep;  // -1: never
        int stepsRun;
        bool stillOn;
    };
    const Case cases[] = {
        {"hands open all along: on during the blink", 0, 29, true},
        {"hands open all along: off at the 30th step", 0, 30, false},
        {"hands closed all along: on after 200 steps", -1, 200, true},
        {"hands opened at step 50: off at once", 50, 51, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shield()->setActivate(true);
        // Step 0 means open from the start. For -1 and 50 the hands start closed, and -1 matches
        // no step in the loop, so they stay closed.
        tap()->isHandsClose = c.openHandsAtStep != 0;
        shield()->qFlashAndStop();
        for (int i = 1; i <= c.stepsRun; ++i) {
            // The hands open before the step with that number runs, so the last case gives the
            // shield steps 50 and 51 to notice.
            if (i == c.openHandsAtStep)
                tap()->isHandsClose = false;
            step(1);
        }
        EXPECT_EQ(shield()->isSelected, c.stillOn);
        if (!c.stillOn) {
            EXPECT_FALSE(shield()->leftProtector->object()->activeSelf()) << "the pieces go";
        }
        // Put the shield off for the next case.
        tap()->isHandsClose = false;
        // With open hands 40 steps outlast the 30-step blink, so no running blink is carried into
        // the next case.
        step(40);
        shield()->setActivate(false);
    }
}

TEST_F(ItemPowers, ASecondHazardDuringTheBlinkIsTakenWithoutRestartingIt) {
    shield()->setActivate(true);
    shield()->qFlashAndStop();
    step(20);
    shield()->qFlashAndStop();
    // A restarted blink would read 0 here. The count goes on from 20, so ten more steps reach the
    // 30 at which the shield ends.
    EXPECT_EQ(shield()->timeFlash, 20);
    step(10);
    EXPECT_FALSE(shield()->isSelected);
}

TEST_F(ItemPowers, TwoDangerousRedTouchesUseTheShieldUp) {
    shield()->setActivate(true);
    shield()->touchRed();
    EXPECT_FALSE(shield()->isStartFlash) << "the first only scorches it";
    shield()->touchRed();
    // Used up means that the blink begins, not that the shield is gone at once.
    EXPECT_TRUE(shield()->isStartFlash);
}

TEST_F(ItemPowers, TheFireShieldBreaksAfterTwentyStepsOfFlameAndEightyOfBlinking) {
    struct Case {
        const char* name;
        int flameSteps;
        int gapEvery;  // a step without flame after every this many (0: none)
        bool blinks;
    };
    const Case cases[] = {
        {"19 steps of flame", 19, 0, false},
        {"20 steps of flame", 20, 0, true},
        {"20 steps spread out", 20, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassActionProtectorFire* action = hero->actionHitProtectorFire.get();
        action->setActivate(true);
        ClassHeroShitFire* fire = action->protector.get();
        ASSERT_NE(fire, nullptr);
        for (int i = 1; i <= c.flameSteps; ++i) {
            // Flame is reported afresh for each step. In the third case a free step follows every
            // third one, six in all, so 20 steps of flame take 26 steps; the blink still starts,
            // so a gap does not reset the count.
            fire->effectAction();
            step(1);
            if (c.gapEvery && i % c.gapEvery == 0)
                step(1);
        }
        EXPECT_EQ(fire->isStartFlash, c.blinks);
        EXPECT_TRUE(action->isSelected);
        if (c.blinks) {
            const uint64_t before = posts(ClassEventsName::FIRE_PROTECTOR_BREAKED);
            step(ClassHeroShitFire::kFlashSteps);
            EXPECT_EQ(posts(ClassEventsName::FIRE_PROTECTOR_BREAKED), before + 1);
            EXPECT_FALSE(action->isSelected);
            EXPECT_FALSE(fire->object()->activeSelf());
        }
        // The 19-step case ends with the shield still on, so it is taken off before the next case
        // puts it on again.
        action->setActivate(false);
    }
}

TEST_F(ItemPowers, ASawIgnoresOpenHandsAndCatchesClosedOnes) {
    ClassPila* saw = itemOn<ClassPila>(spawnPipe("concrete"), "saw");
    ASSERT_NE(saw, nullptr);
    step(10);
    EXPECT_FALSE(saw->isTriggered);
    EXPECT_FALSE(hero->diedController->isWillDie);
    // The test changes nothing but the hands between the two halves, so they alone decide whether
    // the saw catches him.
    tap()->isHandsClose = true;
    step(2);
    EXPECT_TRUE(saw->isTriggered);
    EXPECT_TRUE(hero->diedController->isWillDie);
}

// On a pipe shorter than the saw's two ends its way is empty: it stays at the pipe's middle.
TEST_F(ItemPowers, ASawStaysWithinItsWay) {
    struct Case {
        float pipeHeight;
        bool runs;
    };
    for (const Case c : {Case{7.0f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.pipeHeight);
        ClassPila* saw = itemOn<ClassPila>(spawnPipe("concrete", 10.0f, c.pipeHeight), "saw");
        ASSERT_NE(saw, nullptr);
        hero->object()->setPosition({5.0f, 10.0f, 0.0f});  // out of its reach
        step(1);
        // The two ends are set from the pipe's height: on the pipe of height 1 the upper one falls
        // below the lower one, which marks the way as empty.
        EXPECT_EQ(saw->upY >= saw->downY, c.runs);
        bool reversed = false;
        const int firstCourse = saw->cours;
        for (int i = 0; i < 600; ++i) {
            step(1);
            const float y = saw->object()->localPosition().y;
            if (c.runs) {
                // Checked after every step, so going past an end by even a single step's travel
                // fails.
                ASSERT_LE(y, saw->upY);
                ASSERT_GE(y, saw->downY);
            } else {
                ASSERT_EQ(y, 0.0f);
            }
            reversed = reversed || saw->cours != firstCourse;
        }
        // Holds for the short pipe too: the saw's course still turns there although its position
        // stays at 0.
        EXPECT_TRUE(reversed);
        world.destroy(saw->myTruba->object());
        step(1);
    }
}

TEST_F(ItemPowers, ABombScorchesConcreteOnlyAndTheMarkFades) {
    struct Case {
        const char* kind;
        bool scorched;
    };
    for (const Case& c : {Case{"concrete", true}, Case{"red", false}}) {
        SCOPED_TRACE(c.kind);
        ClassTruba* pipe = spawnPipe(c.kind, 30.0f);
        ClassBomb* bomb = itemOn<ClassBomb>(pipe, "bomb");
        ASSERT_NE(bomb, nullptr);
        // Whether a bomb will leave a mark is already settled when it is placed, before any blast.
        EXPECT_EQ(bomb->isNeedSled, c.scorched);
        step(1);
        bomb->blast();
        step(1);
        auto* mark = pipe->object()->getBehaviourInChildren<ClassBombSled>();
        EXPECT_EQ(mark != nullptr, c.scorched);
        if (!mark)
            continue;
        // The handle turns null once the mark is destroyed, while a plain pointer would dangle and
        // could not be checked.
        px::Handle<ClassBombSled> markHandle = mark;
        step(ClassBombSled::kStepsBeforeFade + 50);
        EXPECT_NE(markHandle.get(), nullptr) << "still fading";
        step(60);
        EXPECT_EQ(markHandle.get(), nullptr);
    }
}

TEST_F(ItemPowers, TheHelicopterLiftsAndOnADownwardLevelLetsDownNoFasterThanTen) {
    body()->setKinematic(false);
    body()->setUseGravity(true);
    ClassActionHitVertolet* ride = hero->actionHitVertolet.get();
    ride->startAction();
    ASSERT_TRUE(ride->isActivate);
    step(40);
    EXPECT_GT(body()->velocity().y, 5.0f) << "lifted";
    manager->isModeMoveToDown = true;
    body()->setVelocity({0.0f, -25.0f, 0.0f});
    step(1);
    // Without the limit the speed would still be near -25. The slack of 0.2 equals an acceleration
    // of 10 over one step of 0.02 s.
    EXPECT_GE(body()->velocity().y, -10.0f - 0.2f);
    // A second helicopter item only lengthens the ride.
    ClassVertolet* heli = ride->vertolet.get();
    ASSERT_NE(heli, nullptr);
    ride->startAction();
    EXPECT_EQ(ride->vertolet.get(), heli);
    // The same helicopter stays and its timer goes back to 0, so the ride lasts a full timeLive
    // from here plus the blink. The end is still posted once, not once per item.
    EXPECT_EQ(heli->timer, 0);
    step(heli->timeLive + ClassVertolet::kFlashSteps + 2);
    EXPECT_FALSE(ride->isActivate);
    EXPECT_EQ(posts(ClassEventsName::VERTOLET_PLAY_OVER), 1u);
}

TEST_F(ItemPowers, ASwipeOfMoreThanSixtyPixelsFiresOneRocket) {
    ClassRocketController* rockets = hero->rocketController.get();
    ASSERT_NE(rockets, nullptr);
    auto* finger = world.createObject("TouchArea")->addBehaviour<ClassSensorTouch>();
    rockets->setAcitivate(true);
    struct Case {
        const char* name;
        float drag;
        uint64_t shots;
    };
    for (const Case& c : {Case{"60 pixels", 60.0f, 0}, Case{"61 pixels", 61.0f, 1}}) {
        SCOPED_TRACE(c.name);
        step(50);  // reloaded
        const uint64_t before = posts(ClassEventsName::ROCKET_LAUNCH);
        // Both positions start equal and only pointerPos moves later, so the distance between them
        // is the length of the swipe.
        finger->mousePos = finger->pointerPos = {200.0f, 300.0f};
        NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN, finger);
        step(2);
        finger->pointerPos = {200.0f, 300.0f + c.drag};
        step(5);
        NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_UP, finger);
        // The counts add up over the cases, so the shots of one case are the difference from the
        // count taken before it.
        EXPECT_EQ(posts(ClassEventsName::ROCKET_LAUNCH) - before, c.shots);
    }
    // A second swipe 0.5 s after a shot does not fire: the launcher is reloading.
    const uint64_t before = posts(ClassEventsName::ROCKET_LAUNCH);
    step(25);
    finger->mousePos = finger->pointerPos = {200.0f, 300.0f};
    NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN, finger);
    // At 200 pixels the swipe is long enough in itself, so only the reload can hold back the shot.
    finger->pointerPos = {200.0f, 500.0f};
    step(5);
    EXPECT_EQ(posts(ClassEventsName::ROCKET_LAUNCH), before);
}

TEST_F(ItemPowers, ARocketBreaksTheCeilingAboveTheHero) {
    ClassPotolok* ceiling = itemOn<ClassPotolok>(spawnPipe("concrete", 18.0f), "ceiling");
    ASSERT_NE(ceiling, nullptr);
    px::Handle<ClassPotolok> ceilingHandle = ceiling;
    ClassRocketController* rockets = hero->rocketController.get();
    rockets->setAcitivate(true);
    auto* finger = world.createObject("TouchArea")->addBehaviour<ClassSensorTouch>();
    step(1);
    finger->mousePos = finger->pointerPos = {200.0f, 300.0f};
    NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN, finger);
    finger->pointerPos = {200.0f, 600.0f};
    // The rocket needs time to fly, so the loop gives it up to 60 steps and stops once the ceiling
    // is gone. No tap-up is posted: the swipe fires while the finger is still down.
    for (int i = 0; i < 60 && ceilingHandle.get(); ++i)
        step(1);
    EXPECT_EQ(ceilingHandle.get(), nullptr);
}

TEST_F(ItemPowers, TheEnergyBarStartsFullAndDrainsToZero) {
    px::Object* o = world.createObject("Energy");
    auto* bar = world.createObject("Bar", o)->addBehaviour<px::UIImage>();
    auto* label = world.createObject("Label", o)->addBehaviour<px::Text>();
    auto* energy = o->addBehaviour<ClassEnergy>();
    energy->progressBar = bar;
    energy->textScore = label;
    step(1);
    EXPECT_EQ(ClassEnergy::Energy, energy);
    struct Case {
        int add;
        int value;
    };
    EXPECT_EQ(energy->getValue(), 1000);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    // The cases build on each other: 1000 - 300 = 700, 700 + 50 = 750, and 750 - 5000 stops at 0
    // instead of going negative.
    for (const Case& c : {Case{-300, 700}, Case{50, 750}, Case{-5000, 0}}) {
        energy->add(c.add);
        EXPECT_EQ(energy->getValue(), c.value);
        EXPECT_FLOAT_EQ(bar->fillAmount, float(c.value) * 0.001f);
        EXPECT_EQ(label->text, std::to_string(c.value));
    }
    energy->setFull();
    energy->startScrollTo_0();
    // The bar drains by 10 a step: 50 steps take it from 1000 to 500, and another 50 would empty
    // it. The ten extra steps below show that it stops at 0.
    step(50);
    EXPECT_EQ(energy->getValue(), 500);
    step(60);
    EXPECT_EQ(energy->getValue(), 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_FALSE(energy->isChanging);
}

TEST_F(ItemPowers, EveryBombBlowsUpAndTheSceneKeepsItsExplosion) {
    // As in a scene: the manager wakes with its original in place and puts it away.
    px::Object* effects = world.createObject("Effects");
    // Inactive while it is put together, so the manager does not wake until its original has been
    // cloned and assigned.
    effects->setActive(false);
    px::Object* original = world.cloneTemplate("templates/effects/bombExplosion", effects);
    auto* fx = effects->addBehaviour<ClassEffectManager>();
    fx->bombExplosionSingle = original;
    effects->setActive(true);
    step(1);
    // Two bombs in turn: had the first burst used up the original, the second would have nothing
    // to copy.
    for (float y : {20.0f, 30.0f}) {
        ClassBomb* bomb = itemOn<ClassBomb>(spawnPipe("concrete", y), "bomb");
        ASSERT_NE(bomb, nullptr);
        step(1);
        bomb->blast();
        step(60);  // the burst is over
        EXPECT_NE(fx->bombExplosionSingle.get(), nullptr) << "the original is still there";
    }
}

TEST_F(ItemPowers, TheEnergyBarEmptiesEvenWithAStepOfZero) {
    auto* energy = world.createObject("Energy")->addBehaviour<ClassEnergy>();
    energy->stepScrollScore = 0;
    step(1);
    energy->startScrollTo_0();
    // A full bar holds 1000, so 1001 steps are enough if each takes off at least 1. No bar image
    // or label is assigned here, and the value drains without them.
    step(1001);
    EXPECT_EQ(energy->getValue(), 0);
}

TEST_F(ItemPowers, TheFlamesHitTheFireShieldInsteadOfTheHero) {
    ClassActionProtectorFire* action = hero->actionHitProtectorFire.get();
    action->setActivate(true);
    ClassHeroShitFire* shield = action->protector.get();
    // static_cast does not check the type, so this relies on the "fire" kind being a ClassFire.
    // The pipe stands at the hero's own height to bring him within reach of the flames.
    auto* fire = static_cast<ClassFire*>(spawnPipe("fire", hero->object()->position().y));
    step(1);
    fire->startAnimFire();
    // The flames do not have to reach the shield in their first step, so the wait allows 30 steps
    // for the 20 that are needed.
    for (int i = 0; i < 30 && !shield->isStartFlash; ++i)
        step(1);
    EXPECT_TRUE(shield->isStartFlash) << "twenty steps of flame";
    EXPECT_FALSE(hero->diedController->isWillDie);
    EXPECT_FALSE(hero->actionHitFrame->isInFrame);
}
