// The effect manager: a burst plays where it is asked, a copy removes itself once its
// particles have died and the template stays; a template played as it stands starts afresh and
// only switches off; animated effects are copies placed under their parent.
#include <gtest/gtest.h>

#include "camera/ClassEffectManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// Plays effects through the manager and checks which object plays, where it sits and what is left
// afterwards. The two templates are children of the manager and get one burst each, so the
// particle count tells whether a template or its copy has played. Copies are followed until they
// remove themselves, while a template played directly must survive and merely turn inactive.
class EffectManager : public ::testing::Test {
protected:
    void SetUp() override {
        px::Log::setMuted(true);
        px::Object* manager = world.createObject("Effects");
        // The manager stays inactive while its template fields are filled, so that they are set
        // before it is switched on and the first frame runs.
        manager->setActive(false);
        burst = makeBurst("BombExplosion", manager);
        single = makeBurst("BombExplosionSingle", manager);
        effects = manager->addBehaviour<ClassEffectManager>();
        effects->bombExplosion = burst->object();
        effects->bombExplosionSingle = single->object();
        manager->setActive(true);
        world.frame(kFrame);
    }
    void TearDown() override { px::Log::setMuted(false); }

    px::ParticleSystem* makeBurst(const std::string& name, px::Object* parent) {
        auto* ps = world.createObject(name, parent)->addBehaviour<px::ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 0.1f;
        ps->rate = 0;
        // One burst of 20 at time zero with no steady rate, each particle living 0.3 s, so the
        // count is 20 or, once they have died, 0.
        ps->bursts = {{0.0f, 20}};
        ps->lifetime = {0.3f, 0.3f};
        ps->startSpeed = {1, 1};
        return ps;
    }
    void run(float seconds) {
        // The frame count is truncated, so a run may be a frame short of the time asked; the waits
        // leave room for that.
        for (int i = 0; i < int(seconds / kFrame); ++i)
            world.frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    px::World world;
    ClassEffectManager* effects = nullptr;
    px::ParticleSystem* burst = nullptr;
    px::ParticleSystem* single = nullptr;
};

TEST_F(EffectManager, ACopyPlaysWhereAskedAndGoesWhenItEnds) {
    EXPECT_EQ(ClassEffectManager::GetI(), effects);
    EXPECT_FALSE(single->object()->activeSelf());  // the played-as-they-stand ones wait off
    px::Object* pipe = world.createObject("Pipe");
    pipe->setPosition({3, 10, 0});
    const struct {
        px::Object* parent;
        glm::vec3 localPos;
        glm::vec3 worldPos;
    } cases[] = {{nullptr, {1, 2, 3}, {1, 2, 3}}, {pipe, {0, 1, 0}, {3, 11, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent ? "under the pipe" : "under the manager");
        px::ParticleSystem* played =
            ClassEffectManager::PlayEffect(burst->object(), c.parent, c.localPos, true);
        ASSERT_NE(played, nullptr);
        ASSERT_NE(played, burst);
        // A handle is kept because the copy is destroyed during the run. It then tests false,
        // whereas the raw pointer in played would dangle.
        const px::Handle<px::Object> copy = played->object();
        EXPECT_EQ(copy->parent(), c.parent ? c.parent : effects->object());
        EXPECT_EQ(copy->position(), c.worldPos);
        world.frame(kFrame);
        EXPECT_GT(played->particleCount(), 0);
        run(1.0f);
        EXPECT_FALSE(copy) << "a finished copy removes itself";
        EXPECT_TRUE(burst->isAlive());
        EXPECT_EQ(burst->particleCount(), 0);  // the template never played
    }
}

TEST_F(EffectManager, ATemplatePlayedAsItStandsRestartsAndOnlySwitchesOff) {
    px::ParticleSystem* played = ClassEffectManager::PlayEffect(single->object(), false);
    ASSERT_EQ(played, single);
    EXPECT_TRUE(single->object()->activeSelf());
    // After 0.2 s the particles are still within their 0.3 s life, so the next play interrupts a
    // running burst. A restart that kept them would show 40 instead of 20.
    run(0.2f);
    const int midway = single->particleCount();
    ASSERT_GT(midway, 0);
    ClassEffectManager::PlayEffect(single->object(), false);  // again, while it still plays
    world.frame(kFrame);
    EXPECT_EQ(single->particleCount(), 20) << "one fresh burst, none of the last one's";
    run(1.0f);
    // The template must outlive its play, since a later call uses the same object again.
    EXPECT_TRUE(single->isAlive());
    EXPECT_FALSE(single->object()->activeSelf());
}

TEST_F(EffectManager, APlayAtAWorldPositionAndAnAnimatedEffect) {
    // This form takes a world position and puts the copy beside the template, under the same
    // parent.
    px::Object* copy = effects->Play(burst->object(), {5, 6, 7}, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), burst->object()->parent());
    EXPECT_EQ(copy->position(), glm::vec3(5, 6, 7));

    px::Object* light = world.createObject("BlueLight");
    light->setActive(false);
    px::Object* holder = world.createObject("Holder");
    holder->setPosition({0, 4, 0});
    px::Object* anim =
        ClassEffectManager::PlayAnim(light, holder, {1, 0, 0}, {0, 90, 0}, {2, 2, 2});
    ASSERT_NE(anim, nullptr);
    EXPECT_NE(anim, light);
    // The template is inactive, so the copy has to be switched on by the call.
    EXPECT_TRUE(anim->activeSelf());
    EXPECT_EQ(anim->parent(), holder);
    // The position is local to the holder: (0, 4, 0) plus (1, 0, 0) gives (1, 4, 0).
    EXPECT_EQ(anim->position(), glm::vec3(1, 4, 0));
    EXPECT_NEAR(anim->localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(anim->localScale(), glm::vec3(2));
    EXPECT_EQ(ClassEffectManager::PlayAnim(nullptr, holder, {}), nullptr);
    EXPECT_EQ(ClassEffectManager::PlayEffect(nullptr, true), nullptr);
}
