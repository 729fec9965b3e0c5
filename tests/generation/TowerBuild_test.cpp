// Building a tower: the draw order and the stacking, the last and the finish pipe, the
// pre-placed pipes, mixed tracks, the reveal, and the settings that would break a build.
#include <gtest/gtest.h>

#include "GenerationTest.h"
#include "ScriptedRandom.h"
#include "StartRecorder.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "generation/PipeKind.h"
#include "platform/render/MeshRenderer.h"
#include "track/ClassFire.h"
#include "track/ClassRedBlack.h"
#include "track/ClassSteklo.h"

namespace {
StructTruba kind(const std::string& pipe, glm::vec2 step, glm::vec2 size) {
    StructTruba k(px::AssetRef{"templates/pipes/" + pipe});
    k.minMaxStep = step;
    k.minMaxSize = size;
    return k;
}

// Counts the posts of an event (a behaviour is needed to receive them).
class PostCounter : public px::Behaviour {
    PX_BEHAVIOUR(PostCounter, px::Behaviour)
public:
    int count = 0;
    px::Behaviour* last = nullptr;
    void onPost(px::Behaviour* arg) {
        ++count;
        last = arg;
    }
};
PX_REGISTER(PostCounter) {}
}  // namespace

// The table of hand.json: concrete from the bag {2, 3, 4} on every call; red (fatal, 3 high,
// first due at step 2, then every 2 or 3 steps); one spring (first due at step 3 or 4) of the
// template's own height 4. Fatal cap 4, tower height 40, first pipe 0..4. Each scripted number
// below is worked out by hand, call by call, with the range it answers.
TEST_F(GenerationTest, TheHandComputedTower) {
    ScriptedRandom script({
        1, 2, 3,  // start steps in table order: concrete (1,1), red (2,2), spring (3,5) -> 3
        2, 1, 0,  // call 1: concrete, bag index 2 of {2,3,4} = 4; next step; item step
        3, 0,     // call 2: red (due at 2), fixed 3; next step 3 of (2,4); item step
        1, 0,     // call 3: spring (due at 3), height 4; next step; its quota of 1 is used up
        0, 1, 0,  // call 4: concrete, index 0 of {2,3} = 2
        2, 0,     // call 5: red (due again at 3): 3 more fatal after concrete; next step 2
        0, 1, 0,  // call 6: concrete, the bag's last number 3 (the bag fills again)
        3,        // call 7: red, 3 high: its top 26 is above 40 - 15, so the stack ends
    });
    ClassCreatorTrubsRnd* creator = build("hand");
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(script.unused(), 0u);
    const std::vector<std::pair<int, int>> asked = {
        {1, 1}, {2, 2}, {3, 5},  // start steps
        {0, 3}, {1, 1}, {0, 1},  // concrete
        {2, 4}, {0, 1},          // red
        {1, 1}, {0, 1},          // spring
        {0, 2}, {1, 1}, {0, 1},  // concrete
        {2, 4}, {0, 1},          // red
        {0, 1}, {1, 1}, {0, 1},  // concrete
        {2, 4},                  // red, not made
    };
    EXPECT_EQ(script.asked(), asked);
    const std::vector<BuiltPipe> expected = {
        {"ClassBeton", 2, 4},     {"ClassBeton", 6, 4},      {"ClassRed", 9.5f, 3},
        {"ClassPruzhina", 13, 4}, {"ClassBeton", 16, 2},     {"ClassRed", 18.5f, 3},
        {"ClassBeton", 21.5f, 3}, {"ClassBeton", 31.5f, 17},
    };
    EXPECT_EQ(towerOf(*creator), expected);
    EXPECT_FLOAT_EQ(creator->higestYPos, 40);
    EXPECT_FALSE(creator->isBuildStopped());
    for (size_t i = 0; i < creator->arrCreatedTrubs.size(); ++i)
        EXPECT_EQ(creator->arrCreatedTrubs[i]->indInArray, int(i));
}

// Over many seeds: the last generated pipe ends at most at height - 15, so the last concrete
// pipe is at least 15 high, and the tower ends exactly at its height (plus the finish pipe).
TEST_F(GenerationTest, TheLastPipeFillsTheTowerToItsHeight) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        px::AppConfig::current().seed = seed;
        ClassCreatorTrubsRnd* creator = build("hand", [seed](ClassCreatorTrubsRnd& c) {
            c.needHeight = 57.5f;
            c.isCreateFinishTruba = seed % 2 == 0;
            c.prefabfinishTruba = {"templates/pipes/finish"};
        });
        std::vector<BuiltPipe> tower = towerOf(*creator);
        const size_t last = tower.size() - (creator->isCreateFinishTruba ? 2 : 1);
        const BuiltPipe& lastPipe = tower[last];
        EXPECT_EQ(lastPipe.kind, "ClassBeton");
        EXPECT_GE(lastPipe.height, 15.0f) << "seed " << seed;
        EXPECT_NEAR(lastPipe.y + lastPipe.height / 2, 57.5f, 1e-4f);
        if (creator->isCreateFinishTruba) {
            EXPECT_EQ(tower.back(), (BuiltPipe{"ClassTruba", 59.0f, 3.0f}));
            EXPECT_NEAR(creator->higestYPos, 60.5f, 1e-4f);
        }
        for (size_t i = 1; i < tower.size(); ++i)  // stacked without gaps or overlaps
            EXPECT_NEAR(tower[i].y - tower[i].height / 2, tower[i - 1].y + tower[i - 1].height / 2,
                        1e-4f);
        world.destroy(creator->object());
    }
}

TEST_F(GenerationTest, PreplacedPipesAreRegisteredInHierarchyOrder) {
    ClassCreatorTrubsRnd* creator = level("base");
    px::Object* container =
        creator->TRUBA.get() ? creator->TRUBA.get() : creator->object()->findChild("Truba");
    px::Object* scenery = world.cloneTemplate("templates/pipes/fire", container);
    scenery->getBehaviour<ClassTruba>()->isOutFormArray = true;
    px::Object* hidden = world.cloneTemplate("templates/pipes/red", container);
    hidden->setActive(false);
    px::Object* second = world.cloneTemplate("templates/pipes/glass", container);
    second->setLocalPosition({0, 6, 0});
    creator->init();
    creator->activate(false);
    std::vector<BuiltPipe> tower = towerOf(*creator);
    ASSERT_GE(tower.size(), 3u);
    EXPECT_EQ(tower[0], (BuiltPipe{"ClassBeton", 2, 4}));
    EXPECT_EQ(tower[1], (BuiltPipe{"ClassSteklo", 6, 4}));
    EXPECT_TRUE(creator->arrCreatedTrubs[0]->isFirstOnLevel);
    EXPECT_TRUE(creator->arrCreatedTrubs[1]->isFirstOnLevel);
    EXPECT_FALSE(creator->arrCreatedTrubs[2]->isFirstOnLevel);
    EXPECT_NEAR(tower[2].y - tower[2].height / 2, 8.0f, 1e-5f);  // generated from the top of 6
    for (const auto& h : creator->arrCreatedTrubs)
        EXPECT_TRUE(h->object() != scenery && h->object() != hidden);
    // The placeholder column stood from 8 to 40 and is hidden while the tower stands.
    px::Object* column = creator->tempBeton.get();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->name(), "tempBeton");
    EXPECT_FALSE(column->activeSelf());
    EXPECT_FLOAT_EQ(column->localScale().y, 32);
    EXPECT_FLOAT_EQ(column->localPosition().y, 24);
}

// A pipe template that also carries its base kind's behaviour counts once, as the kind its
// own template adds (the fire template made from the concrete one has ClassBeton, ClassFire).
// The Start pipe extends the concrete template; a kind added after it does not change its kind
// (the grab would hold it as concrete too).
TEST_F(GenerationTest, APipeWithTwoKindBehavioursCountsOnceAsItsFirstKind) {
    ClassCreatorTrubsRnd* creator = level("base");
    px::Object* start = creator->object()->findChild("Truba/Start");
    start->addBehaviour<ClassFire>();
    creator->init();
    creator->activate(false);
    ASSERT_GE(creator->arrCreatedTrubs.size(), 2u);
    EXPECT_EQ(creator->arrCreatedTrubs[0]->className(), "ClassBeton");
    EXPECT_NE(creator->arrCreatedTrubs[1]->object(), start);
}

// Settings that would clone nothing, loop for ever or read out of range: the build stops with
// one clear log line, and the tower is what was made plus the last concrete pipe.
TEST_F(GenerationTest, BadSettingsStopTheBuildWithAPlayableTower) {
    struct Case {
        const char* name;
        std::function<void(ClassCreatorTrubsRnd&)> settings;
        const char* problem;
        size_t generated;  // pipes made before the stop
    };
    const Case cases[] = {
        {"no kind eligible",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("red", {3, 3}, {2, 2})};
         },
         "problem=no pipe kind may be chosen", 0},
        {"quota used up, nothing else",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("glass", {1, 1}, {2, 2})};
             c.arrStructRangesTrubs[0].countNeed = 2;
         },
         "problem=no pipe kind may be chosen", 2},
        {"an empty table", [](ClassCreatorTrubsRnd& c) { c.arrStructRangesTrubs.clear(); },
         "problem=no pipe kind may be chosen", 0},
        {"a size of 0 on a template of height 0",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("flat", {1, 1}, {0, 0})};
         },
         "problem=the pipe kind has no height", 0},
        {"a negative fixed size on a template of height 0",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("flat", {1, 1}, {-2, -2})};
         },
         "problem=the pipe kind has no height", 0},
        {"a size bag with nothing in it",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("glass", {1, 1}, {5, 2})};
         },
         "problem=no pipe kind may be chosen", 0},
        {"an item-step bag with nothing in it",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("glass", {1, 1}, {2, 2})};
             c.arrStructRangesTrubs[0].stepsForFishkas = {3, 1};
         },
         "problem=the item step range holds no number", 0},
        {"a pipe template that is no pipe",
         [](ClassCreatorTrubsRnd& c) {
             c.arrStructRangesTrubs = {kind("not_a_pipe", {1, 1}, {2, 2})};
         },
         "problem=the pipe template cannot be cloned", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ClassCreatorTrubsRnd* creator = build("base", c.settings);
        EXPECT_TRUE(creator->isBuildStopped());
        EXPECT_TRUE(logHas(c.problem));
        EXPECT_TRUE(logHas("the build stops"));
        std::vector<BuiltPipe> tower = towerOf(*creator);
        ASSERT_EQ(tower.size(), 2 + c.generated);
        EXPECT_EQ(tower.back().kind, "ClassBeton");
        EXPECT_NEAR(tower.back().y + tower.back().height / 2, 40.0f, 1e-4f);
        world.destroy(creator->object());
    }
}

// A hair-thin pipe kind would make millions of pipes: the count per build is capped.
TEST_F(GenerationTest, TheNumberOfPipesOfABuildIsCapped) {
    ClassCreatorTrubsRnd* creator = build("base", [](ClassCreatorTrubsRnd& c) {
        c.arrStructRangesTrubs = {kind("glass", {1, 1}, {0.001f, 0.001f})};
    });
    EXPECT_TRUE(creator->isBuildStopped());
    EXPECT_TRUE(logHas("the tower has the most pipes one build makes"));
    EXPECT_EQ(creator->arrCreatedTrubs.size(), ClassCreatorTrubsRnd::kMaxTrubsPerBuild + 1);
    EXPECT_NEAR(creator->higestYPos, 40.0f, 1e-3f);
}

// A tower whose template has no pre-placed pipe starts in the pipe container at height 0.
TEST_F(GenerationTest, WithoutAPreplacedPipeTheTowerStartsAtTheContainer) {
    ClassCreatorTrubsRnd* creator = level("base");
    world.destroy(creator->object()->findChild("Truba/Start"));
    creator->init();
    creator->activate(false);
    std::vector<BuiltPipe> tower = towerOf(*creator);
    ASSERT_GE(tower.size(), 2u);
    EXPECT_NEAR(tower[0].y - tower[0].height / 2, 0.0f, 1e-5f);
    EXPECT_EQ(creator->arrCreatedTrubs[0]->object()->parent(), creator->TRUBA.get());
    EXPECT_NEAR(creator->higestYPos, 40.0f, 1e-4f);
}

// Pre-placed pipes that already reach the height leave no room: no last pipe of height 0 or
// less is made.
TEST_F(GenerationTest, NoLastPipeWhenThePreplacedPipesReachTheHeight) {
    ClassCreatorTrubsRnd* creator =
        build("base", [](ClassCreatorTrubsRnd& c) { c.needHeight = 3; });
    EXPECT_EQ(towerOf(*creator), (std::vector<BuiltPipe>{{"ClassBeton", 2, 4}}));
    EXPECT_TRUE(logHas("no last pipe"));
}

// Objects cloned during a build start only after the build, at the next frame, in the order
// they were made: each pipe, then the items on it.
TEST_F(GenerationTest, ClonesStartAfterTheBuildInCreationOrder) {
    StartRecorder::started.clear();
    ClassCreatorTrubsRnd* creator = build("base", [](ClassCreatorTrubsRnd& c) {
        c.arrStructRangesTrubs = {kind("probe", {1, 1}, {5, 7})};
        c.arrStructRangesTrubs[0].isAllowAddFishka = true;
        c.arrStructRangesTrubs[0].stepsForFishkas = {2, 2};
        c.betonTruba = {"templates/pipes/probe"};
        c.needHeight = 60;
        ClassCreatorFishkasRnd* placer = c.creatorFishkasRnd.get();
        StructFishka saw(px::AssetRef{"templates/items/probe"});
        saw.minMaxStep = {1, 1};
        placer->arrStructFishka = {saw};
    });
    EXPECT_TRUE(StartRecorder::started.empty());
    std::vector<px::HandleId> made;
    for (size_t i = 1; i < creator->arrCreatedTrubs.size(); ++i) {
        px::Object* pipe = creator->arrCreatedTrubs[i]->object();
        made.push_back(pipe->getBehaviour<StartRecorder>()->id());
        for (StartRecorder* item : pipe->getBehavioursInChildren<StartRecorder>())
            if (item->object() != pipe)
                made.push_back(item->id());
    }
    ASSERT_GT(made.size(), creator->arrCreatedTrubs.size());  // items were placed
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(StartRecorder::started, made);
}

TEST_F(GenerationTest, OneFixedStepAfterTheBuildAllButTheFirstTwoPipesHide) {
    px::Object* listener = world.createObject("listener");
    auto* counter = listener->addBehaviour<PostCounter>();
    NotificationCenter::GetI()->addCallback(ClassEventsName::LEVEL_TRACK_CREATED, counter,
                                            &PostCounter::onPost);
    ClassCreatorTrubsRnd* creator = build("base");
    for (const auto& h : creator->arrCreatedTrubs)
        EXPECT_TRUE(h->object()->activeSelf());
    EXPECT_EQ(counter->count, 0);
    world.frame(0.021f);
    for (size_t i = 0; i < creator->arrCreatedTrubs.size(); ++i)
        EXPECT_EQ(creator->arrCreatedTrubs[i]->object()->activeSelf(), i < 2) << i;
    EXPECT_TRUE(creator->isLookOnTrubs);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(counter->last, creator);
    world.frame(0.1f);
    EXPECT_EQ(counter->count, 1);

    // A track without a fixed height registers its pre-placed pipes only and posts nothing.
    ClassCreatorTrubsRnd* endless =
        build("base", [](ClassCreatorTrubsRnd& c) { c.needHeight = 0; });
    EXPECT_EQ(endless->arrCreatedTrubs.size(), 1u);
    EXPECT_EQ(endless->tempBeton.get(), nullptr);
    world.frame(0.1f);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(endless->isLookOnTrubs);
    NotificationCenter::GetI()->removeCallback(ClassEventsName::LEVEL_TRACK_CREATED, counter,
                                               &PostCounter::onPost);
}

TEST_F(GenerationTest, TheSameSeedBuildsTheSameTowerAndAnotherSeedAnother) {
    auto towerFor = [this](uint64_t seed) {
        px::AppConfig::current().seed = seed;
        ClassCreatorTrubsRnd* creator = build("hand");
        std::vector<BuiltPipe> tower = towerOf(*creator);
        world.destroy(creator->object());
        return tower;
    };
    EXPECT_EQ(towerFor(5), towerFor(5));
    EXPECT_NE(towerFor(5), towerFor(6));
}

TEST_F(GenerationTest, TheRotatedTrackTurnsItsPipeContainer) {
    ClassCreatorTrubsRnd* creator = level("base");
    creator->init();
    creator->activate(true);
    EXPECT_NEAR(creator->TRUBA->localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(GenerationTest, RemovingThePipesAfterAWinLeavesTheColumn) {
    ClassCreatorTrubsRnd* creator = build("base");
    px::Object* container = creator->TRUBA.get();
    px::Object* placer = creator->creatorFishkasRnd->object();
    creator->removeTrubs();
    EXPECT_FALSE(container->isAlive());
    EXPECT_FALSE(placer->isAlive());
    EXPECT_TRUE(creator->object()->isAlive());
    EXPECT_TRUE(creator->tempBeton->activeSelf());
    EXPECT_TRUE(creator->arrCreatedTrubs.empty());
    EXPECT_FALSE(creator->isLookOnTrubs);
    world.frame(0.1f);  // the late update after the removal touches nothing that is gone
}

TEST_F(GenerationTest, TheTrackHandsItsSettingsToRedBlackRedAndGlassPipes) {
    px::AssetLibrary::setSourceRoot(PX_ASSET_DIR);
    ClassCreatorTrubsRnd* c = build("test/every_kind", [](ClassCreatorTrubsRnd& s) {
        s.timeRed = 0.5f;
        s.timeBlack = 2.0f;
        s.isRedToSafe = true;
        s.kStekloTarakanSpeed = 1.5f;
    });
    ASSERT_NE(c, nullptr);
    int redBlacks = 0, reds = 0, glasses = 0;
    for (const auto& handle : c->arrCreatedTrubs) {
        ClassTruba* t = handle.get();
        if (auto* rb = dynamic_cast<ClassRedBlack*>(t)) {
            ++redBlacks;
            EXPECT_EQ(rb->timeRed, 0.5f);
            EXPECT_EQ(rb->timeBlack, 2.0f);
            EXPECT_FALSE(rb->isStartSafe);  // the cycle keeps it dangerous half the time
        } else if (auto* red = dynamic_cast<ClassRed*>(t)) {
            ++reds;
            EXPECT_TRUE(red->isStartSafe && red->isBlack);
            EXPECT_EQ(red->render->getMaterials().at(0), red->matSafe);
        } else if (auto* glass = dynamic_cast<ClassSteklo*>(t)) {
            ++glasses;
            EXPECT_EQ(glass->kStekloTarakanSpeed, 1.5f);
        }
    }
    EXPECT_GT(redBlacks, 0);
    EXPECT_GT(reds, 0);
    EXPECT_GT(glasses, 0);
}
