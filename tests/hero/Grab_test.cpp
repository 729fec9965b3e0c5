// The grab: which pipe the closed hands take, and the in-between moments of a grab test.
#include "HeroRig.h"
#include "platform/physics/BoxCollider.h"
#include "track/ClassFishka.h"

using Grab = HeroRig;

TEST_F(Grab, PriorityBetweenPipesInReach) {
    struct Case {
        std::vector<std::string> inReach;
        std::string grabbed;  // the class that starts its action, or "" for nothing
    };
    const std::vector<Case> cases = {
        {{"concrete", "spring"}, "ClassPruzhina"},
        {{"glass", "concrete"}, "ClassSteklo"},
        {{"red", "concrete"}, "ClassBeton"},
        {{"laser", "red"}, "ClassRed"},
        {{"red_black", "laser"}, "ClassRedBlack"},
        {{"spring", "glass"}, "ClassPruzhina"},
        {{"fire"}, ""},
        {{"concrete"}, "ClassBeton"},
        {{"finish", "laser"}, "ClassLazer"},
        {{"finish"}, "ClassFinish"},
        {{"star_top"}, ""},
        {{"empty"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grabbed.empty() ? "nothing" : c.grabbed);
        for (px::Object* r : std::vector<px::Object*>(world.roots()))
            world.destroy(r);
        step(1);
        log.clear();
        std::vector<ClassTruba*> pipes;
        for (size_t i = 0; i < c.inReach.size(); ++i)
            pipes.push_back(spawnPipe(c.inReach[i], 10.0f + 0.1f * float(i)));
        spawnHero();
        tapDown();
        step(3);
        ClassTruba* held = nullptr;
        for (ClassBaseActionFromTruba* action :
             hero->object()->getBehaviours<ClassBaseActionFromTruba>())
            if (action->isActionStarted)
                held = action->hitObject.get();
        if (c.grabbed.empty()) {
            EXPECT_EQ(held, nullptr);
            EXPECT_TRUE(tap()->isHandsClose);  // it flies on with closed hands
            EXPECT_FALSE(body()->isKinematic());
        } else {
            ASSERT_NE(held, nullptr);
            EXPECT_EQ(held->className(), c.grabbed);
        }
        tapUp();
        step(1);
    }
}

TEST_F(Grab, NothingInReachFreezesTheHeroForExactlyOneFixedStep) {
    spawnHero();
    step(5);  // falling
    const float fallSpeed = body()->velocity().y;
    ASSERT_LT(fallSpeed, 0.0f);
    tapDown();
    EXPECT_TRUE(body()->isKinematic());
    float y0 = hero->object()->position().y;
    step(1);
    EXPECT_FLOAT_EQ(hero->object()->position().y, y0);  // held still during the test step
    EXPECT_FALSE(body()->isKinematic());
    // He flies on as fast as he flew, not from rest: on a tower lying on its side nothing
    // else would start him again.
    EXPECT_LE(body()->velocity().y, fallSpeed + 1e-4f);
    step(1);
    EXPECT_LT(hero->object()->position().y, y0 + fallSpeed * px::World::kFixedStep + 1e-4f);
    // Lifting before anything was found opens the hands with no push.
    size_t handsUp = NotificationCenter::GetI()->postCounts().count("HERO_HANDS_UP")
                         ? NotificationCenter::GetI()->postCounts().at("HERO_HANDS_UP")
                         : 0;
    tapUp();
    EXPECT_FALSE(tap()->isHandsClose);
    EXPECT_EQ(NotificationCenter::GetI()->postCounts().at("HERO_HANDS_UP"), handsUp + 1);
    step(1);
    EXPECT_LT(body()->velocity().y, 0.0f);
}

TEST_F(Grab, APipeComingIntoReachIsGrabbedOneStepAfterItIsSeen) {
    spawnHero();
    tapDown();
    step(3);  // flying with closed hands, nothing in reach
    ClassTruba* pipe = spawnPipe("concrete", hero->object()->position().y);
    step(1);  // seen
    EXPECT_FALSE(beton()->isActionStarted);
    step(1);  // grabbed
    EXPECT_TRUE(beton()->isActionStarted);
    EXPECT_EQ(beton()->hitObject.get(), pipe);
    EXPECT_TRUE(body()->isKinematic());
}

TEST_F(Grab, LiftingBetweenSeenAndGrabbedOpensTheHandsAndGrabsNothing) {
    spawnHero();
    tapDown();
    step(3);
    spawnPipe("concrete", hero->object()->position().y);
    step(1);  // seen, not yet grabbed
    ASSERT_TRUE(hero->triggerController->isTriggeredSomething);
    tapUp();
    step(2);
    EXPECT_FALSE(tap()->isHandsClose);
    EXPECT_FALSE(beton()->isActionStarted);
    EXPECT_FALSE(body()->isKinematic());
    // The next tap works again.
    tapDown();
    EXPECT_TRUE(tap()->isHandsClose);
}

TEST_F(Grab, ControlLockedIgnoresBothTaps) {
    spawnPipe("concrete");
    spawnHero();
    tap()->setIsAllowMouseMode(false);
    tapDown();
    step(2);
    EXPECT_FALSE(tap()->isHandsClose);
    tap()->setIsAllowMouseMode(true);
    tapDown();
    tapDown();  // a second press while closed does nothing more
    step(2);
    EXPECT_TRUE(beton()->isActionStarted);
    tap()->setIsAllowMouseMode(false);
    tapUp();
    step(30);
    EXPECT_TRUE(tap()->isMouseDown);  // the lift was ignored: the hero still holds on
    EXPECT_TRUE(beton()->isActionStarted);
}

class CountingItem : public ClassFishka {
    PX_BEHAVIOUR(CountingItem, ClassFishka)
public:
    int touches = 0;
    void heroTouched(ClassHeroGameAnimations*, px::Object*) override { ++touches; }
};
PX_REGISTER(CountingItem) {}

TEST_F(Grab, ItemsInReachAreTouchedOncePerGrabBeforeThePipe) {
    spawnHero();
    // An item in reach while the hands search for several steps is reported every step.
    px::Object* itemObject = world.createObject("Item");
    itemObject->setPosition(hero->object()->position() + glm::vec3(-0.62f, 0.32f, 0));
    auto* box = itemObject->addBehaviour<px::BoxCollider>();
    box->setSize({0.2f, 0.2f, 0.2f});
    auto* item = itemObject->addBehaviour<CountingItem>();
    body()->setUseGravity(false);
    tapDown();
    step(4);
    EXPECT_EQ(item->touches, 0);  // nothing grabbed yet: not touched
    spawnPipe("concrete", hero->object()->position().y);
    step(2);
    EXPECT_TRUE(beton()->isActionStarted);
    EXPECT_EQ(item->touches, 1);
}

TEST_F(Grab, ItemsPassedWithoutAGrabAreNeverTouched) {
    spawnHero();
    px::Object* itemObject = world.createObject("Item");
    itemObject->setPosition(hero->object()->position() + glm::vec3(-0.62f, 0.32f, 0));
    itemObject->addBehaviour<px::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    auto* item = itemObject->addBehaviour<CountingItem>();
    body()->setUseGravity(false);
    tapDown();
    step(4);
    tapUp();
    step(4);
    EXPECT_EQ(item->touches, 0);
}
