// The small props of the towers: the forbidding cross, the ball that follows, the volume that
// destroys what enters it, the star in a glass pipe.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassBall.h"
#include "track/ClassKrestBan.h"
#include "track/ClassStarInSteklo.h"
#include "track/ClassTriggerEnterDestroy.h"

// Drives one small prop at a time in a bare physics world, without the hero or the real templates,
// and looks at it after a counted number of frames. Each test builds its objects by hand in the
// fixture's world, lets time pass only through step, and reads the outcome from scales, flags and
// distances. Where an object is expected to vanish, the test holds a handle, which gives null once
// the object is gone.
class ItemProps : public ::testing::Test {
protected:
    void step(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(0.02f);
    }
    // A falling ball with a body, tagged as asked.
    px::Object* fallingBody(const glm::vec3& at, const std::string& tag) {
        px::Object* o = world.createObject("Faller");
        o->setTag(tag);
        o->setPosition(at);
        o->addBehaviour<px::SphereCollider>()->setRadius(0.2f);
        o->addBehaviour<px::Rigidbody>();
        return o;
    }
    px::Object* volume(const glm::vec3& at) {
        px::Object* o = world.createObject("Volume");
        o->setPosition(at);
        auto* box = o->addBehaviour<px::BoxCollider>();
        box->setSize({2.0f, 2.0f, 2.0f});
        // A solid box would stop the faller at its top face; a trigger lets it in and reports the
        // entry.
        box->setTrigger(true);
        return o;
    }
    px::World world;
};

TEST_F(ItemProps, TheCrossGrowsBackOnItsStep) {
    px::Object* o = world.createObject("Krest");
    // A size other than 1 proves that the cross returns to its own scale and not to a unit one.
    o->setLocalScale(glm::vec3(2.0f));
    auto* krest = o->addBehaviour<ClassKrestBan>();
    krest->timerHide = 10;
    step(9);
    EXPECT_EQ(o->localScale(), glm::vec3(0.0f));
    step(1 + 30);  // its step, then the 0.5 s of growth
    EXPECT_NEAR(o->localScale().x, 2.0f, 1e-3f);
}

TEST_F(ItemProps, TheBallIsBornAtItsPlaceThenFollows) {
    px::Object* target = world.createObject("Target");
    target->setPosition({10.0f, 0.0f, 0.0f});
    auto* ball = world.createObject("Ball")->addBehaviour<ClassBall>();
    ball->target = target;
    step(1);
    ball->startBirth({0.0f, 5.0f, 0.0f});
    // 25 frames are 0.5 s and the next 30 bring it to 1.1 s, so the birth must end between the
    // two.
    step(25);
    EXPECT_FALSE(ball->isReady) << "still being born";
    step(30);
    ASSERT_TRUE(ball->isReady);
    EXPECT_NEAR(ball->object()->localScale().x, 1.0f, 1e-4f);
    const float before = glm::distance(ball->object()->position(), target->position());
    step(10);
    EXPECT_LT(glm::distance(ball->object()->position(), target->position()), before * 0.5f);
}

TEST_F(ItemProps, AVolumeDestroysWhatEntersIt) {
    volume({0.0f, 0.0f, 0.0f})->addBehaviour<ClassTriggerEnterDestroy>();
    px::Handle<px::Object> faller = fallingBody({0.0f, 2.0f, 0.0f}, "Untagged")->handle();
    for (int i = 0; i < 60 && faller.get(); ++i)
        step(1);
    EXPECT_EQ(faller.get(), nullptr);
}

TEST_F(ItemProps, TheStarInGlassWaitsThenFallsAndIsTakenByTheHero) {
    px::Object* star = volume({0.0f, 5.0f, 0.0f});
    star->addBehaviour<px::Rigidbody>();
    auto* behaviour = star->addBehaviour<ClassStarInSteklo>();
    px::Handle<px::Object> handle = star->handle();
    step(1);
    auto* body = star->getBehaviour<px::Rigidbody>();
    EXPECT_TRUE(body->isKinematic()) << "frozen";
    EXPECT_FALSE(star->getBehaviour<px::BoxCollider>()->enabled()) << "its trigger off";
    behaviour->onStopAnimation();
    EXPECT_FALSE(body->isKinematic()) << "it falls";
    EXPECT_TRUE(star->getBehaviour<px::BoxCollider>()->enabled());
    // With gravity on, the star would fall as fast as the bodies dropped from above and they would
    // never reach it.
    body->setUseGravity(false);
    fallingBody({0.0f, 7.0f, 0.0f}, "Untagged");
    step(40);
    EXPECT_NE(handle.get(), nullptr) << "only the hero takes it";
    // Half a unit aside is still over the star's box, which reaches 1 unit each way.
    fallingBody({0.0f, 7.0f, 0.5f}, "Player");
    for (int i = 0; i < 60 && handle.get(); ++i)
        step(1);
    EXPECT_EQ(handle.get(), nullptr);
}
