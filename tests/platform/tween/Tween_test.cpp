// Tweens in a running world: timing, loops, callbacks, killing, and targets that go away.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/scene/MathUtil.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"

using px::Ease;
using px::LoopType;
using px::Tweens;

// A behaviour with a float field, a completion counter and a list of materials.
class Gauge : public px::Behaviour, public px::MaterialColorTarget {
    PX_BEHAVIOUR(Gauge, px::Behaviour)
public:
    float level = 0;
    int completions = 0;
    // Two materials of different colours, so a test can tell that a tween changed the one it was
    // given and left the other alone.
    std::vector<glm::vec4> materials{glm::vec4(1), glm::vec4(0, 0, 0, 1)};
    void done() { ++completions; }
    int materialCount() const override { return int(materials.size()); }
    // The index is not checked, so callers have to stay below materialCount().
    glm::vec4 materialColor(int i) const override { return materials[size_t(i)]; }
    void setMaterialColor(int i, const glm::vec4& c) override { materials[size_t(i)] = c; }
};
PX_REGISTER(Gauge) {
    PX_FIELD(level);
}

class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;  // tenths of a second keep the numbers round
    // Turns seconds into whole frames. The quotient can land just below a whole number, and plain
    // truncation would then drop a frame, so it is rounded: 0.5 gives 5 frames. Times that are not
    // multiples of kFrame go to the nearest frame.
    void run(float seconds) {
        for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i)
            world.frame(kFrame);
    }
    Gauge* gauge(const char* name = "Gauge") {
        return world.createObject(name)->addBehaviour<Gauge>();
    }
    px::Object* mover() { return world.createObject("Mover"); }
    // Dereferences without a check, so it needs a world that has a TweenSystem, as the fixture's
    // default-built one does.
    px::TweenSystem& tweens() { return *world.system<px::TweenSystem>(); }

    // GoogleTest builds a new fixture for each test, so no object or running tween carries over.
    px::World world;
};

TEST_F(TweenTest, MovesOverItsDurationAfterItsDelayThenCompletesOnce) {
    px::Object* o = mover();
    Gauge* g = gauge();
    o->setPosition({0, 0, 0});
    Tweens::move(o, {10, 0, 0}, 1.0f,
                 {.ease = Ease::Linear, .delay = 0.5f, .onComplete = {g, &Gauge::done}});
    run(0.5f);
    EXPECT_NEAR(o->position().x, 0, 1e-4f);  // the delay just ended
    run(0.5f);
    EXPECT_NEAR(o->position().x, 5, 1e-4f);
    o->setPosition({2, 0, 0});  // someone else moved it: the tween keeps its path
    run(0.3f);
    // Now 0.8 s past the delay, so 0 + 10 * 0.8 = 8. The position is worked out from the start
    // value and the progress, not added to the present one, so the 2 set above is simply
    // overwritten.
    EXPECT_NEAR(o->position().x, 8, 1e-4f);
    EXPECT_EQ(g->completions, 0);
    run(1.0f);
    // 2.3 s in all, well past the end at 1.5 s: the tween must land on 10 exactly and stay there
    // without completing again.
    EXPECT_FLOAT_EQ(o->position().x, 10);
    EXPECT_EQ(g->completions, 1);
    EXPECT_EQ(tweens().runningCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    px::Object* o = mover();
    Tweens::moveLocal(o, {0, 4, 0}, 1.0f, {.ease = Ease::Linear, .delay = 1.0f});
    run(0.5f);
    o->setLocalPosition({0, 2, 0});
    // Brings the time to 1.5 s, half a second past the delay: 2 + (4 - 2) * 0.5 = 3. A start value
    // taken at the call would give 2.
    run(1.0f);
    EXPECT_NEAR(o->localPosition().y, 3, 1e-4f);  // halfway from 2, not from 0
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    const struct {
        const char* what;
        int loops;
        LoopType type;
        float at;        // seconds after the start (each pass lasts one second)
        float expected;  // the value there
        int completions;
    } cases[] = {
        {"restart, second pass", 3, LoopType::Restart, 1.2f, 0.2f, 0},
        {"restart, end of the last pass", 3, LoopType::Restart, 3.0f, 1.0f, 1},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.2f, 0.8f, 0},
        {"yoyo, even passes end at the start", 2, LoopType::Yoyo, 2.5f, 0.0f, 1},
        {"yoyo, odd passes end at the end", 3, LoopType::Yoyo, 3.5f, 1.0f, 1},
        {"forever", -1, LoopType::Yoyo, 101.2f, 0.8f, 0},
    };
    // In a yoyo the passes alternate, counting from 0: at 1.2 s pass 1 runs backwards, giving 1 -
    // 0.2 = 0.8, and at 101.2 s pass 101 is odd as well, giving the same. Completion is counted
    // once after the last pass, not once per pass, and a tween with -1 loops never gets there.
    for (const auto& c : cases) {
        Gauge* g = gauge(c.what);
        Tweens::value(g, &g->level, 1.0f, 1.0f,
                      {.ease = Ease::Linear,
                       .loops = c.loops,
                       .loopType = c.type,
                       .onComplete = {g, &Gauge::done}});
        run(c.at);
        // The tolerance is wider than elsewhere because the longest case adds up 1012 frame steps.
        EXPECT_NEAR(g->level, c.expected, 1e-3f) << c.what;
        EXPECT_EQ(g->completions, c.completions) << c.what;
        // Takes a tween that is still running away with its target, so the next case starts alone.
        world.destroy(g->object());
    }
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAreWithoutTheirCallback) {
    Gauge* g = gauge();
    px::Object* a = mover();
    px::Object* b = mover();
    auto ref = Tweens::value(g, &g->level, 1.0f, 1.0f,
                             {.ease = Ease::Linear, .onComplete = {g, &Gauge::done}});
    Tweens::move(a, {1, 0, 0}, 1.0f, {.onComplete = {g, &Gauge::done}});
    Tweens::scale(a, {2, 2, 2}, 1.0f);
    Tweens::move(b, {1, 0, 0}, 1.0f, {.ease = Ease::Linear});
    run(0.5f);
    EXPECT_TRUE(ref.isActive());
    ref.kill();
    EXPECT_FALSE(ref.isActive());
    // The return value is the number of tweens stopped: the move and the scale. A second call
    // finds nothing left and returns 0.
    EXPECT_EQ(Tweens::kill(a), 2);  // both of a's, none of b's
    EXPECT_EQ(Tweens::kill(a), 0);
    run(1.0f);
    // Killed at 0.5 s, the value stays where it was through another whole second, neither jumping
    // to its end nor going back to its start.
    EXPECT_NEAR(g->level, 0.5f, 1e-4f);
    // This tween uses the default ease, so the test asks only that it fell short of its end and
    // not for an exact value.
    EXPECT_LT(a->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(b->position().x, 1);
    EXPECT_EQ(g->completions, 0);
    ref.kill();  // a stale ref is harmless
}

TEST_F(TweenTest, ZeroDurationCompletesAtOnceEvenWhenLoopingForever) {
    Gauge* g = gauge();
    px::Object* o = mover();
    // Passes of no length could repeat forever without time moving on, so a zero duration has to
    // override the endless loop and finish inside this call, before any frame runs.
    Tweens::move(o, {3, 0, 0}, 0.0f, {.loops = -1, .onComplete = {g, &Gauge::done}});
    EXPECT_FLOAT_EQ(o->position().x, 3);  // already there, callback included
    EXPECT_EQ(g->completions, 1);
    Tweens::value(g, &g->level, 9.0f, -2.0f);  // a negative duration counts as none
    EXPECT_FLOAT_EQ(g->level, 9);
    // With a delay, it completes when the delay is over.
    Tweens::value(g, &g->level, 4.0f, 0.0f, {.delay = 0.3f, .onComplete = {g, &Gauge::done}});
    run(0.2f);
    EXPECT_FLOAT_EQ(g->level, 9);
    run(0.1f);
    EXPECT_FLOAT_EQ(g->level, 4);
    // One call from the move and one from the delayed tween; the tween with the negative duration
    // had no callback.
    EXPECT_EQ(g->completions, 2);
    EXPECT_EQ(tweens().runningCount(), 0u);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutACall) {
    Gauge* listener = gauge("Listener");
    px::Object* parent = mover();
    px::Object* child = world.createObject("Child", parent);
    Gauge* owned = child->addBehaviour<Gauge>();
    auto* image = child->addBehaviour<px::UIImage>();
    Tweens::move(child, {5, 5, 5}, 1.0f, {.onComplete = {listener, &Gauge::done}});
    // The tween writes through a plain pointer into the behaviour, so the first argument names the
    // owner whose destruction must stop it. Otherwise the next frame would write to freed memory.
    Tweens::value(owned, &owned->level, 1.0f, 1.0f, {.onComplete = {listener, &Gauge::done}});
    Tweens::alpha(image, 0.0f, 1.0f, {.onComplete = {listener, &Gauge::done}});
    Tweens::materialColor(owned, glm::vec4(1, 0, 0, 1), 1.0f, 1);
    run(0.3f);
    // One tween for each kind of target: an object, a float field, an image and a material.
    EXPECT_EQ(tweens().runningCount(), 4u);
    world.destroy(parent);  // the child goes with it, and so do all its tweens
    // Checked before another frame runs, so the tweens have to leave as part of the destruction
    // and not at the next update.
    EXPECT_EQ(tweens().runningCount(), 0u);
    run(1.0f);
    EXPECT_EQ(listener->completions, 0);

    // A behaviour destroyed alone takes its tweens too; its object's own tweens go on.
    px::Object* o = mover();
    Gauge* g = o->addBehaviour<Gauge>();
    Tweens::value(g, &g->level, 1.0f, 1.0f, {.onComplete = {listener, &Gauge::done}});
    Tweens::move(o, {1, 0, 0}, 1.0f, {.onComplete = {listener, &Gauge::done}});
    world.destroy(g);
    run(1.0f);
    // Only the object's move reports. The tween on the destroyed behaviour's field ended without
    // its callback, though the listener itself was still there to hear it.
    EXPECT_EQ(listener->completions, 1);
}

TEST_F(TweenTest, ACallbackWhoseReceiverIsGoneIsSkipped) {
    Gauge* receiver = gauge("Receiver");
    px::Object* o = mover();
    Tweens::move(o, {1, 0, 0}, 0.5f, {.onComplete = {receiver, &Gauge::done}});
    // The receiver goes while the tween's target lives on, so the two lifetimes have to be
    // followed separately: losing the receiver cancels the call but not the movement.
    world.destroy(receiver->object());
    run(1.0f);
    EXPECT_FLOAT_EQ(o->position().x, 1);  // the tween itself finished
}

TEST_F(TweenTest, AtTimeScaleZeroScaledTweensStandAndUnscaledOnesRun) {
    px::Object* scaled = mover();
    px::Object* unscaled = mover();
    Tweens::move(scaled, {1, 0, 0}, 1.0f, {.ease = Ease::Linear});
    Tweens::move(unscaled, {1, 0, 0}, 1.0f, {.ease = Ease::Linear, .unscaled = true});
    world.setTimeScale(0);
    run(0.5f);
    EXPECT_FLOAT_EQ(scaled->position().x, 0);
    EXPECT_NEAR(unscaled->position().x, 0.5f, 1e-4f);
    world.setTimeScale(2);
    run(0.2f);
    // Half a second at scale 0 adds nothing, then 0.2 s at scale 2 counts as 0.4 s. The unscaled
    // tween ignores both scales: 0.5 + 0.2 = 0.7.
    EXPECT_NEAR(scaled->position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(unscaled->position().x, 0.7f, 1e-4f);
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrByAnyAmount) {
    px::Object* o = mover();
    o->setEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees forward through 0, not 340 back.
    Tweens::rotate(o, {0, 10, 0}, 1.0f, {.ease = Ease::Linear});
    run(0.5f);
    // The angle may read as just above 0 or just below 360. Shifting by 180 before wrapping and
    // back after it puts both next to 0: 359.99 becomes 539.99, then 179.99, then -0.01.
    EXPECT_NEAR(px::wrapDegrees(o->eulerAngles().y + 180) - 180, 0, 0.01f);  // through 0
    run(0.5f);
    EXPECT_NEAR(o->eulerAngles().y, 10, 0.01f);

    px::Object* spinner = mover();
    // Takes an amount to turn by, not an orientation to reach. A full turn ends where it began, so
    // the short way would not move at all; here it passes 180 halfway.
    Tweens::rotateLocalBy(spinner, {0, 0, 360}, 1.0f, {.ease = Ease::Linear});
    run(0.5f);
    EXPECT_NEAR(spinner->localEulerAngles().z, 180, 0.01f);
    run(0.5f);
    EXPECT_NEAR(px::wrapDegrees(spinner->localEulerAngles().z + 1), 1, 0.01f);  // a full turn
}

TEST_F(TweenTest, ColoursOfImagesAndMaterials) {
    auto* image = world.createObject("Icon")->addBehaviour<px::UIImage>();
    image->color = {1, 1, 1, 1};
    Tweens::color(image, glm::vec4(0, 0, 1, 1), 1.0f, {.ease = Ease::Linear});
    Tweens::alpha(image, 0.0f, 1.0f, {.ease = Ease::Linear, .delay = 0.5f});
    Gauge* g = gauge();
    Tweens::materialColor(g, glm::vec4(1, 0, 0, 1), 1.0f, 1, {.ease = Ease::Linear});
    EXPECT_FALSE(Tweens::materialColor(g, glm::vec4(1), 1.0f, 7).isActive());  // no such material
    run(1.0f);
    EXPECT_NEAR(image->color.r, 0, 1e-4f);
    EXPECT_NEAR(image->color.b, 1, 1e-4f);
    // The colour tween starts and ends with alpha 1. The alpha tween begins at 0.5 s from that 1
    // and is halfway down at 1.0 s, and its 0.5 has to stand even in the frame where the colour
    // tween finishes.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(g->materials[1], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(g->materials[0], glm::vec4(1));
}

TEST_F(TweenTest, FloatsThroughAGetterAndSetter) {
    Gauge* g = gauge();
    float seen = 0;
    Tweens::value(
        g, [g] { return g->level * 2; }, [&seen](float v) { seen = v; }, 10.0f, 1.0f,
        {.ease = Ease::InQuad});
    run(0.5f);
    // The getter supplies the start, 0 * 2 = 0, and the setter receives each new value: with
    // InQuad at half time, 10 * 0.5² = 2.5.
    EXPECT_NEAR(seen, 2.5f, 1e-4f);
    // Missing accessors, a null owner and a null object each start nothing and give back an
    // inactive ref, so callers need no check of their own before asking for a tween.
    EXPECT_FALSE(Tweens::value(g, nullptr, nullptr, 1.0f, 1.0f).isActive());
    EXPECT_FALSE(Tweens::value(nullptr, &seen, 1.0f, 1.0f).isActive());
    EXPECT_FALSE(Tweens::move(nullptr, {1, 1, 1}, 1.0f).isActive());
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    px::Object* o = mover();
    o->setLocalPosition({1, 2, 3});
    Tweens::shakePosition(o, 1.0f, {0.5f, 0.5f, 0}, 20, {.ease = Ease::Linear});
    bool moved = false;
    // Nine frames reach 0.9 s, so every offset read here falls before the end of the shake.
    for (int i = 0; i < 9; ++i) {
        world.frame(kFrame);
        glm::vec3 offset = o->localPosition() - glm::vec3(1, 2, 3);
        EXPECT_LE(std::abs(offset.x), 0.5f);
        EXPECT_LE(std::abs(offset.y), 0.5f);
        EXPECT_FLOAT_EQ(offset.z, 0);
        // The bounds above would also hold for an object that never moved, so at least one offset
        // must be clearly away from the start.
        moved = moved || glm::length(offset) > 0.05f;
    }
    EXPECT_TRUE(moved);
    run(0.2f);
    // Compared exactly, without a tolerance: the end has to restore the start position itself, so
    // repeated shakes cannot make an object drift.
    EXPECT_EQ(o->localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenTest, ShakeSettingsShapeTheOffsetsAndItStillEndsWhereItStarted) {
    // Ten shakes in a second, read at each of them (a frame is a tenth of a second).
    const struct {
        const char* name;
        px::ShakeOptions shake;
        std::function<void(const std::vector<glm::vec3>&)> check;
    } cases[] = {
        {"fading",
         {.randomness = 180},
         [](const std::vector<glm::vec3>& offsets) {
             // Entry i is the offset at i tenths of a second, thanks to the zero put in front
             // below. With a linear fade the length is what remains of the strength: 0.7 at i = 3.
             for (size_t i = 1; i < offsets.size(); ++i)
                 EXPECT_NEAR(glm::length(offsets[i]), 1 - float(i) / 10, 1e-4f) << i;
         }},
        {"full strength to the end",
         {.fadeOut = false},
         [](const std::vector<glm::vec3>& offsets) {
             for (size_t i = 1; i < offsets.size(); ++i)
                 EXPECT_NEAR(glm::length(offsets[i]), 1, 1e-4f) << i;
         }},
        {"back and forth on one line",
         {.randomness = 0},
         [](const std::vector<glm::vec3>& offsets) {
             // Starts at 2 because entry 0 is the zero vector, which cannot be normalized. A dot
             // product of -1 between neighbours means that each shake points exactly opposite to
             // the one before.
             for (size_t i = 2; i < offsets.size(); ++i)
                 EXPECT_NEAR(glm::dot(glm::normalize(offsets[i]), glm::normalize(offsets[i - 1])),
                             -1, 1e-4f)
                     << i;
         }},
        {"whole units",
         {.strength = {3, 3, 3}, .snapping = true},
         [](const std::vector<glm::vec3>& offsets) {
             for (const glm::vec3& o : offsets)
                 EXPECT_EQ(o, glm::round(o));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        px::Object* o = mover();
        o->setLocalPosition({1, 2, 3});
        Tweens::shakePosition(o, 1.0f, c.shake, {.ease = Ease::Linear});
        std::vector<glm::vec3> offsets;  // at 0.1 s to 0.9 s
        for (int i = 0; i < 9; ++i) {
            world.frame(kFrame);
            offsets.push_back(o->localPosition() - glm::vec3(1, 2, 3));
        }
        // Makes the index match the time in tenths of a second, which the checks above count on.
        offsets.insert(offsets.begin(), glm::vec3(0));
        c.check(offsets);
        run(0.2f);
        EXPECT_EQ(o->localPosition(), glm::vec3(1, 2, 3));
    }
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    px::Object* o = mover();
    Gauge* g = gauge();
    px::TweenRef second;
    // Captures the test's locals by reference, so the tween that holds it has to finish within
    // this function; it does in the run below.
    auto chain = [&] { second = Tweens::move(o, {0, 1, 0}, 0.5f, {.ease = Ease::Linear}); };
    Tweens::move(o, {1, 0, 0}, 0.5f, {.ease = Ease::Linear, .onComplete = chain});
    Tweens::value(g, &g->level, 1.0f, 0.5f,
                  {.ease = Ease::Linear, .onComplete = [o] { Tweens::kill(o); }});
    // Both first tweens end in this same frame and their callbacks run in the order the tweens
    // were started: the first starts a new move, the second then kills it with everything else on
    // o. In the other order the new move would survive. It never gets a frame, so o stays at x =
    // 1.
    run(0.5f);
    EXPECT_FLOAT_EQ(o->position().x, 1);
    EXPECT_FALSE(second.isActive());  // started by one callback, killed by the next
    EXPECT_EQ(tweens().runningCount(), 0u);
}

TEST(TweenWithoutSystem, CompletesAtOnce) {
    // False gives a world that has no tween system to advance anything over time.
    px::World bare(false);
    px::Object* o = bare.createObject("Lonely");
    int done = 0;
    // The two seconds are skipped: the end value is set and the callback called inside this call,
    // so game code that waits for onComplete still goes on.
    auto ref = Tweens::move(o, {4, 0, 0}, 2.0f, {.onComplete = [&done] { ++done; }});
    EXPECT_FALSE(ref.isActive());
    EXPECT_FLOAT_EQ(o->position().x, 4);
    EXPECT_EQ(done, 1);
}
