// The hero's body from the real template: whole or in parts, the grip flash, the sparks and the
// camera points the level flow hands on.
#include "HeroRig.h"
#include "hero/ClassRukaHero.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

using HeroBody = HeroRig;

namespace {
std::vector<px::Collider*> solidColliders(px::Object* root) {
    std::vector<px::Collider*> solid;
    for (px::Collider* c : root->getBehavioursInChildren<px::Collider>())
        if (!c->isTrigger())
            solid.push_back(c);
    return solid;
}
}  // namespace

TEST_F(HeroBody, WholeItIsOneSolidColliderBrokenItIsItsParts) {
    spawnHero();
    px::Collider* main = hero->mainCollider.get();
    ASSERT_NE(main, nullptr);
    px::Collider* reach = hero->trigger.get();
    ASSERT_NE(reach, nullptr);

    hero->activateStartSettings();
    EXPECT_TRUE(body()->isKinematic());
    for (px::Collider* c : solidColliders(hero->object()))
        EXPECT_EQ(c->enabled(), c == main) << c->object()->name();

    hero->activatingColliders(true, "test");
    std::vector<px::Collider*> solid = solidColliders(hero->object());
    EXPECT_GE(solid.size(), 9u);  // body, head, hips, legs, arms
    for (px::Collider* c : solid)
        EXPECT_EQ(c->enabled(), c != main) << c->object()->name();
    EXPECT_TRUE(reach->enabled());  // the reach is never switched
}

TEST_F(HeroBody, AConcreteGrabFlashesAtTheGrip) {
    spawnPipe("concrete");
    spawnHero();
    px::Object* flash = hero->effectTouch.get();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->localScale().x, 0.0f);
    tapDown();
    step(4);
    EXPECT_GT(flash->localScale().x, 0.1f);
    step(20);
    EXPECT_NEAR(flash->localScale().x, 0.0f, 1e-4f);
}

TEST_F(HeroBody, HandSparksAndCameraPointsAreThere) {
    spawnHero();
    for (const char* arm : {"Model/ArmL", "Model/ArmR"}) {
        ClassRukaHero* ruka = hero->object()->findChild(arm)->getBehaviour<ClassRukaHero>();
        ASSERT_NE(ruka, nullptr);
        ASSERT_NE(ruka->sparksEffect.get(), nullptr) << arm;
        ruka->setSparksEffectFromRed(true);
        EXPECT_TRUE(ruka->sparksEffect->isPlaying()) << arm;
        ruka->setSparksEffectFromWhite(true);
        EXPECT_TRUE(ruka->kist->findChild("SparksEffectWhite")->activeSelf()) << arm;
    }
    const char* order[] = {"output", "0-front", "0-back",    "45",
                           "90",     "135",     "180-front", "180-back"};
    ASSERT_EQ(hero->arrCamsRacurs.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(hero->arrCamsRacurs[i]) << i;
        EXPECT_EQ(hero->arrCamsRacurs[i]->name(), order[i]);
    }
    for (const auto* point : {&hero->posCamLookToRoof, &hero->posForBarell, &hero->posForBall})
        EXPECT_TRUE(*point);
}
