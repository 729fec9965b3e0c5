// The hero's body from the real template: whole or in parts, the grip flash, the sparks and the
// camera points the level flow hands on.
#include "HeroRig.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassRukaHero.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "track/ClassRychag.h"

using HeroBody = HeroRig;

namespace {
// Spawns the hero from his template through the shared rig and checks what other code relies on in
// his body. The collider test compares the whole and the broken state, and this helper gathers the
// colliders for it: triggers are left out, but disabled colliders stay in, since the test asks
// which ones are switched off. The other tests step the world after a tap or a fall and read the
// grip flash, the sparks, the camera points and the effects of hitting the roof lever.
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

    // Held at the start, he is kinematic and the main collider is the one solid collider switched
    // on.
    hero->activateStartSettings();
    EXPECT_TRUE(body()->isKinematic());
    for (px::Collider* c : solidColliders(hero->object()))
        EXPECT_EQ(c->enabled(), c == main) << c->object()->name();

    // The same call must switch the parts on and the main collider off; with both on, the parts
    // would overlap the body that encloses them.
    hero->activatingColliders(true, "test");
    std::vector<px::Collider*> solid = solidColliders(hero->object());
    // The count guards the loop below, which would pass on an empty list.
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
    // The flash is hidden by a zero scale, so its size tells whether it shows.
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
        // The white sparks are judged by whether their object is active, the red ones by whether
        // their particles play.
        EXPECT_TRUE(ruka->kist->findChild("SparksEffectWhite")->activeSelf()) << arm;
    }
    // The order is part of the contract, because the points are taken by index: the level scene's
    // test expects the camera at entry 0 for the first track.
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

// The lever is built by hand, its top at 8.25, and the hero drops onto it from 9.5.
TEST_F(HeroBody, TheRoofLeverStopsTheHeroOnceAndOnlyTheFirstHitCounts) {
    px::AudioRecorder& recorder = px::AudioEngine::get().recorder();
    recorder.setEnabled(true);
    recorder.clear();
    // An event that was never posted has no entry, so a missing key counts as 0. The centre is
    // shared, so the test compares with the count taken before the fall.
    auto touches = [] {
        const auto& counts = NotificationCenter::GetI()->postCounts();
        auto it = counts.find(ClassEventsName::HERO_TOUCH_RYCHAG);
        return it == counts.end() ? uint64_t(0) : it->second;
    };
    const uint64_t touchesBefore = touches();
    px::Object* lever = world.createObject("Lever");
    lever->setPosition({1.0f, 8.0f, 0.0f});
    lever->addBehaviour<px::BoxCollider>()->setSize({2.0f, 0.5f, 2.0f});
    px::Object* pivot = world.createObject("Ancor", lever);
    auto* rychag = lever->addBehaviour<ClassRychag>();
    rychag->ancor = pivot;
    auto* manager =
        world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();

    spawnHero(9.5f);
    manager->hero = hero;
    step(60);  // he falls onto the lever
    EXPECT_TRUE(hero->isStopTestCollision);
    EXPECT_FALSE(tap()->isAllowMouseMode);
    EXPECT_TRUE(tap()->isHandsClose);
    EXPECT_EQ(touches(), touchesBefore + 1);
    // Other kinds of audio event for the clip are skipped, so this counts starts of the sound and
    // checks that each plays at half volume.
    auto metal = [&] {
        int plays = 0;
        for (const px::AudioEvent& e : recorder.eventsOfClip("sounds/metal"))
            if (e.kind == px::AudioEventKind::Play) {
                ++plays;
                EXPECT_FLOAT_EQ(e.volume, 0.5f);
            }
        return plays;
    };
    EXPECT_EQ(metal(), 1);
    // The cast drops a part of a step, and the five extra steps make up for it.
    step(int(ClassRychag::kSwingSeconds / kStep) + 5);
    // The pivot's own up axis pointing straight down means a half turn.
    glm::vec3 up = pivot->localRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.y, -1.0f, 1e-3f);  // swung over

    // A second fall onto it: nothing more.
    body()->setKinematic(false);
    // Back at the height of the first fall and no longer kinematic, he meets the lever again, so
    // unchanged counts show that the second hit was ignored.
    hero->object()->setPosition({1.0f, 9.5f, 0.0f});
    step(60);
    EXPECT_EQ(touches(), touchesBefore + 1);
    EXPECT_EQ(metal(), 1);
    // The recorder belongs to the shared audio engine, so it must not stay on for later tests.
    recorder.setEnabled(false);
}
