// The volumes at a tower's top and a pit's floor tell the level that the hero got there.
#include "ScenarioRig.h"
#include "platform/physics/Rigidbody.h"

class TouchVolumes : public ScenarioRig {
protected:
    px::Object* volume(const std::string& kind, px::Object* parent = nullptr) {
        return world.cloneTemplate("templates/scenario/" + kind, parent);
    }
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
    step(10);
    EXPECT_EQ(events->count(pol), 0);  // still above it
    step(60);                          // through it and on down
    EXPECT_EQ(events->count(pol), 1);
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
    step(1);
    EXPECT_FLOAT_EQ(v->position().y, 45.0f);
    ClassHeroGameAnimations* h = fallingHero(42.0f);
    h->body->setVelocity({0.0f, 12.0f, 0.0f});
    step(40);
    EXPECT_EQ(events->count(top), 1);
}

TEST_F(TouchVolumes, AVolumeNamingNoEventOfTheGamePostsNothing) {
    px::Object* v = volume("touchPol");
    v->getBehaviour<ClassTriggerHeroTouch>()->eventName = "DROP TABLE";
    events->listen({"DROP TABLE"});
    fallingHero(3.0f);
    step(60);
    EXPECT_TRUE(events->seen.empty());
    EXPECT_TRUE(logged("ClassTriggerHeroTouch start eventName=DROP TABLE"));
}
