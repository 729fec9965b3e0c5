// The height bar on its own: the share of the level climbed is held within 0..100, and a height
// banked at a jumper carries the bar on along the next track.
#include <gtest/gtest.h>

#include "modes/ClassDistanceController.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Slider.h"

namespace {
struct Bar {
    Bar() {
        track = world.createObject("Track");
        track->setPosition({0.0f, 20.0f, 0.0f});
        hero = world.createObject("Hero");
        px::Object* o = world.createObject("Bar");
        slider = o->addBehaviour<px::Slider>();
        bar = o->addBehaviour<ClassDistanceController>();
        bar->slider = slider;
        world.frame(0.02f);
        bar->activate(50.0f, hero, track);
    }
    void heroAt(float yOnTrack) {
        hero->setPosition({0.0f, 20.0f + yOnTrack, 0.0f});
        world.frame(0.02f);
    }
    px::World world;
    px::Object* track;
    px::Object* hero;
    px::Slider* slider;
    ClassDistanceController* bar;
};
}  // namespace

TEST(HeightBar, TheShareClimbedIsHeldWithinTheLevel) {
    const std::pair<float, float> cases[] = {{60.0f, 100.0f}, {-5.0f, 0.0f}, {25.0f, 50.0f}};
    for (const auto& [y, percent] : cases) {
        Bar b;
        b.heroAt(y);
        EXPECT_FLOAT_EQ(b.bar->currentDist, y) << y;
        EXPECT_FLOAT_EQ(b.bar->currentDistPers, percent) << y;
    }
}

TEST(HeightBar, AHeightBankedAtAJumperCarriesTheBarOn) {
    Bar b;
    b.bar->savedDist = 10.0f;
    b.heroAt(30.0f);
    b.bar->saveLastDist();
    EXPECT_FLOAT_EQ(b.bar->savedDist, 40.0f);
    b.heroAt(2.0f);
    EXPECT_FLOAT_EQ(b.slider->value, 42.0f);
    // A bar without its hero stands where it was.
    b.world.destroy(b.hero);
    b.world.frame(0.02f);
    EXPECT_FLOAT_EQ(b.slider->value, 42.0f);
}
