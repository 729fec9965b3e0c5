// The volumes at a tower's top and a pit's floor tell the level that the hero got there.
#include "ScenarioRig.h"
#include "platform/physics/Rigidbody.h"

class TouchVolumes : public ScenarioRig {
protected:
    px::Object* volume(const std::string& kind, px::Object* parent = nullptr) {
        return world.cloneTemplate("templates/scenario/" + kind, parent);
    }
    // spawnHero leaves the body kinematic through its start-up frame. Only after that is it
    // released, so he starts falling from y.
    ClassHeroGameAnimations* fallingHero(float y) {
        ClassHeroGameAnimations* h = spawnHero(y);
        h->setBodyKinematic(false);
        return h;
    }
};

TEST_F(TouchVolumes, TheFloorPostsOnceForEachHeroThatLandsInIt) {
    const std::string& pol = ClassEventsName::HERO_TOUCH_POL;
    events->listen({pol});
    volume("touchPol")->setPosition({0.0f, 0.0f, 0.0f});
    ClassHeroGameAnimations* first = fallingHero(4.0f);
    // Ten steps of 0.02 are 0.2 seconds, too short to fall from 4.
    step(10);
    EXPECT_EQ(events->count(pol), 0);  // still above it
    step(60);                          // through it and on down
    EXPECT_EQ(events->count(pol), 1);
    // The count runs on from the first hero, so 2 means that the volume posts again for a new one.
    world.destroy(first->object());
    fallingHero(4.0f);
    step(70);
    EXPECT_EQ(events->count(pol), 2);
}

TEST_F(TouchVolumes, TheTopStandsAtItsTracksHeightAndPostsWhenTheHeroRisesThrough) {
    const std::string& top = ClassEventsName::HERO_TOUCH_TOP;
    events->listen({top});
    ClassCreatorTrubsRnd* t = track(40.0f);
    t->object()->setPosition({0.0f, 5.0f, 0.0f});
    px::Object* v = volume("touchTop", t->object());
    // The volume moves to its track's top when it starts, so a step must pass first: base 5 +
    // height 40 = 45.
    step(1);
    EXPECT_FLOAT_EQ(v->position().y, 45.0f);
    ClassHeroGameAnimations* h = fallingHero(42.0f);
    // Starts 3 below the volume and is thrown upwards, so he enters it from underneath.
    h->body->setVelocity({0.0f, 12.0f, 0.0f});
    step(40);
    EXPECT_EQ(events->count(top), 1);
}

TEST_F(TouchVolumes, AVolumeNamingNoEventOfTheGamePostsNothing) {
    px::Object* v = volume("touchPol");
    // Changed before the first frame, so the start-up check sees this name and logs it.
    v->getBehaviour<ClassTriggerHeroTouch>()->eventName = "DROP TABLE";
    events->listen({"DROP TABLE"});
    fallingHero(3.0f);
    step(60);
    EXPECT_TRUE(events->seen.empty());
    EXPECT_TRUE(logged("ClassTriggerHeroTouch start eventName=DROP TABLE"));
}

// A level whose climb waits for a volume of its own ends when the hero gets there.
TEST_F(TouchVolumes, ALevelsClimbEndsInItsVolume) {
    struct Case {
        const char* level;
        float heroY;
        float upSpeed;
    };
    // One hero is thrown up into the top volume, the other simply drops to the floor.
    for (Case c : {Case{"climb_to_top", 36.0f, 14.0f}, Case{"climb_down_to_floor", 6.0f, 0.0f}}) {
        SCOPED_TRACE(c.level);
        // Clearing also drops the event log's own callbacks, so it has to listen again in each
        // pass.
        NotificationCenter::GetI()->clearCallbacks();
        events->listen({ClassEventsName::FRAGMENT_OVERPLAY, ClassEventsName::PLAYER_OVERPLAY});
        events->seen.clear();
        px::Object* level = world.cloneTemplate(std::string("templates/levels/test/") + c.level);
        auto* creator = level->getBehaviour<ClassCreatorTrubsRnd>();
        creator->init();
        ASSERT_NE(creator->player.get(), nullptr);
        // The hero is a child of the level, so destroying the level at the end of the pass removes
        // him too.
        ClassHeroGameAnimations* h = spawnHero(c.heroY, level);
        creator->player->activate();
        creator->player->play(h);
        // Released only once the player is playing, so he can't reach the volume too early. The
        // speed is set after that, on a body that is free to move.
        h->setBodyKinematic(false);
        h->body->setVelocity({0.0f, c.upSpeed, 0.0f});
        step(120);
        EXPECT_EQ(events->count(ClassEventsName::PLAYER_OVERPLAY), 1);
        world.destroy(level);
        step(1);
    }
}
