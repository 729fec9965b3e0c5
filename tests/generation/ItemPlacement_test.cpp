// Items on the generated pipes: passes per pipe, turns, the height and name rules, the gap
// between items that need a free place, refusal when a pipe is full, and the last pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GenerationTest.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorFishkasRnd.h"
#include "track/ClassFishka.h"

namespace {
StructFishka item(const std::string& name, glm::vec2 step) {
    StructFishka f(px::AssetRef{"templates/items/" + name});
    f.minMaxStep = step;
    f.minTrubaSize = 0;
    return f;
}

StructTruba pipes(const std::string& pipe, glm::vec2 size, glm::vec2 itemSteps) {
    StructTruba k(px::AssetRef{"templates/pipes/" + pipe});
    k.minMaxStep = {1, 1};
    k.minMaxSize = size;
    k.stepsForFishkas = itemSteps;
    k.isAllowAddFishka = true;
    return k;
}

// The names of the items on a pipe, in the order they were placed.
std::vector<std::string> itemsOn(const ClassTruba& truba) {
    std::vector<std::string> names;
    for (ClassFishka* f : truba.object()->getBehavioursInChildren<ClassFishka>(true))
        names.push_back(f->object()->name());
    return names;
}

class ItemPlacement : public GenerationTest {
protected:
    ClassCreatorTrubsRnd* withItems(std::vector<StructTruba> kinds, std::vector<StructFishka> items,
                                    float height = 60) {
        return build("base", [&](ClassCreatorTrubsRnd& c) {
            c.needHeight = height;
            c.arrStructRangesTrubs = std::move(kinds);
            c.creatorFishkasRnd->arrStructFishka = std::move(items);
        });
    }
    // The generated pipes: neither the first (pre-placed) nor the last.
    static std::vector<const ClassTruba*> generated(const ClassCreatorTrubsRnd& c) {
        std::vector<const ClassTruba*> out;
        for (size_t i = 1; i + 1 < c.arrCreatedTrubs.size(); ++i)
            out.push_back(c.arrCreatedTrubs[i].get());
        return out;
    }
};
}  // namespace

TEST_F(ItemPlacement, APipeGetsOnePassPerItemStep) {
    const std::pair<float, size_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto& [steps, passes] : cases) {
        SCOPED_TRACE(steps);
        ClassCreatorTrubsRnd* c =
            withItems({pipes("concrete", {6, 6}, {steps, steps})}, {item("lamp", {1, 1})});
        for (const ClassTruba* t : generated(*c))
            EXPECT_EQ(itemsOn(*t).size(), passes);
        world.destroy(c->object());
    }
}

// Both kinds due in every pass: the first in table order is placed, then moves behind the
// other, which is placed in the next pass.
TEST_F(ItemPlacement, KindsDueTogetherTakeTurns) {
    ClassCreatorTrubsRnd* c = withItems({pipes("concrete", {20, 20}, {3, 3})},
                                        {item("saw", {1, 1}), item("lamp", {1, 1})}, 100);
    std::vector<std::string> all;
    for (const ClassTruba* t : generated(*c))
        for (const std::string& n : itemsOn(*t))
            all.push_back(n);
    ASSERT_GE(all.size(), 6u);
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], i % 2 == 0 ? "Saw" : "Lamp") << i;
}

TEST_F(ItemPlacement, StepCountersAndQuotas) {
    StructFishka every3 = item("lamp", {3, 3});
    StructFishka twice = item("saw", {1, 1});
    twice.countNeed = 2;
    ClassCreatorTrubsRnd* c = withItems({pipes("concrete", {4, 4}, {1, 1})}, {every3, twice});
    std::vector<const ClassTruba*> made = generated(*c);
    ASSERT_GE(made.size(), 9u);
    // The saw is due on every pass until its quota of two is used; the lamp is due on the 3rd
    // pass after it was last placed, and a pass that places a saw leaves it due.
    EXPECT_EQ(itemsOn(*made[0]), (std::vector<std::string>{"Saw"}));
    EXPECT_EQ(itemsOn(*made[1]), (std::vector<std::string>{"Saw"}));
    EXPECT_EQ(itemsOn(*made[2]), (std::vector<std::string>{"Lamp"}));
    EXPECT_TRUE(itemsOn(*made[3]).empty());
    EXPECT_TRUE(itemsOn(*made[4]).empty());
    EXPECT_EQ(itemsOn(*made[5]), (std::vector<std::string>{"Lamp"}));
    EXPECT_EQ(itemsOn(*made[8]), (std::vector<std::string>{"Lamp"}));
    int saws = 0;
    for (const ClassTruba* t : made)
        for (const std::string& n : itemsOn(*t))
            saws += n == "Saw";
    EXPECT_EQ(saws, 2);
}

// A kind with minTrubaSize 5 waits on pipes of height 4, its counter growing, and comes on the
// first tall enough pipe.
TEST_F(ItemPlacement, ShortPipesAreSkippedAndTheKindStaysDue) {
    StructFishka saw = item("saw", {4, 4});
    saw.minTrubaSize = 5;
    StructTruba shortPipes = pipes("concrete", {4, 4}, {1, 1});
    StructTruba tallPipes = pipes("glass", {6, 6}, {1, 1});
    tallPipes.minMaxStartStep = {9, 9};
    tallPipes.minMaxStep = {9, 9};
    ClassCreatorTrubsRnd* c = withItems({shortPipes, tallPipes}, {saw}, 80);
    for (const ClassTruba* t : generated(*c)) {
        std::vector<std::string> on = itemsOn(*t);
        if (t->object()->localScale().y < 5) {
            EXPECT_TRUE(on.empty());
        } else {
            EXPECT_EQ(on, (std::vector<std::string>{"Saw"}));
        }
    }
}

// The star lists the saw's tag: it is never put on a pipe that already carries a saw (a saw
// may still follow a star).
TEST_F(ItemPlacement, NoItemOnAPipeThatCarriesAnIncompatibleName) {
    ClassCreatorTrubsRnd* c =
        withItems({pipes("concrete", {6, 6}, {2, 2})}, {item("saw", {2, 2}), item("star", {1, 1})});
    int stars = 0;
    for (const ClassTruba* t : generated(*c)) {
        std::vector<std::string> on = itemsOn(*t);
        auto saw = std::find(on.begin(), on.end(), "Saw");
        EXPECT_EQ(std::find(saw, on.end(), "Star"), on.end());
        stars += int(std::count(on.begin(), on.end(), "Star"));
    }
    EXPECT_GT(stars, 0);

    // A pipe that refuses a tag never gets that kind.
    ClassCreatorTrubsRnd* refusing = build("base", [](ClassCreatorTrubsRnd& k) {
        k.arrStructRangesTrubs = {pipes("concrete", {6, 6}, {1, 1})};
        k.creatorFishkasRnd->arrStructFishka = {item("saw", {1, 1})};
    });
    (void)refusing;
    ClassTruba* pipe = world.cloneTemplate("templates/pipes/concrete")->getBehaviour<ClassTruba>();
    pipe->object()->setLocalScale({1, 6, 1});
    pipe->arrIncomplatibleNames = {"Pila"};
    refusing->creatorFishkasRnd->createFishkas(pipe);
    EXPECT_TRUE(itemsOn(*pipe).empty());
    EXPECT_FALSE(pipe->getIsAllowThisFishka("Pila"));
    EXPECT_TRUE(pipe->getIsAllowThisFishka("Star"));
}

// Over a thousand seeds: items that need a free place keep the gap (2.5 units along the
// pipe); a pipe with no free height left refuses, and the pass goes on to the next kind.
TEST_F(ItemPlacement, FreePlacesKeepTheGapAndAFullPipeRefuses) {
    for (uint64_t seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
        px::AppConfig::current().seed = seed;
        ClassCreatorTrubsRnd* c = withItems({pipes("concrete", {10, 10}, {8, 8})},
                                            {item("saw", {1, 1}), item("lamp", {1, 1})});
        for (const ClassTruba* t : generated(*c)) {
            std::vector<float> sawHeights;
            int lamps = 0;
            for (ClassFishka* f : t->object()->getBehavioursInChildren<ClassFishka>(true)) {
                if (f->object()->name() == "Saw")
                    sawHeights.push_back(f->object()->localPosition().y);
                lamps += f->object()->name() == "Lamp";
            }
            for (size_t i = 0; i < sawHeights.size(); ++i)
                for (size_t j = i + 1; j < sawHeights.size(); ++j)
                    EXPECT_GE(std::fabs(sawHeights[i] - sawHeights[j]) * 10.0f, 2.5f - 1e-4f);
            // 8 passes: saws and lamps take turns until no free height is left for a saw,
            // then the lamps take the passes.
            EXPECT_EQ(int(sawHeights.size()) + lamps, 8);
            EXPECT_GE(lamps, 4);
            EXPECT_EQ(t->arrBusyY.size(), sawHeights.size());
        }
        world.destroy(c->object());
        world.frame(0.0f);
    }
}

TEST_F(ItemPlacement, KindsForTheLastPipeGoOnceToItsCentre) {
    StructFishka top = item("lamp", {1, 1});
    top.isCreateOnLastTruba = true;
    StructFishka off = item("saw", {1, 1});
    off.isCreateOnLastTruba = true;
    off.isDeactivate = true;
    ClassCreatorTrubsRnd* c = withItems({pipes("concrete", {6, 6}, {1, 1})}, {top, off});
    for (const ClassTruba* t : generated(*c))
        EXPECT_TRUE(itemsOn(*t).empty());
    const ClassTruba& last = *c->arrCreatedTrubs.back().get();
    EXPECT_EQ(itemsOn(last), (std::vector<std::string>{"Lamp"}));
    EXPECT_EQ(last.object()->findChild("Lamp")->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(last.arrBusyY.empty());
}

TEST_F(ItemPlacement, ItemsMarkedForADirectionHideWhileTheHeroTravelsThatWay) {
    StructFishka up = item("lamp", {1, 1});
    up.isHideOnMoveUp = true;
    StructFishka both = item("saw", {1, 1});
    both.isHideOnMoveUp = true;
    both.isHideOnMoveDown = true;
    ClassCreatorTrubsRnd* c = withItems({pipes("concrete", {6, 6}, {2, 2})}, {up, both});
    ClassCreatorFishkasRnd* placer = c->creatorFishkasRnd.get();
    auto shown = [&](const std::string& name) {
        int count = 0;
        for (ClassFishka* f : c->object()->getBehavioursInChildren<ClassFishka>(true))
            if (f->object()->name() == name)
                count += f->object()->activeSelf() ? 1 : -1;
        return count;
    };
    const int lamps = shown("Lamp");
    const int saws = shown("Saw");
    placer->showHideFish(true);
    EXPECT_EQ(shown("Lamp"), lamps);
    EXPECT_EQ(shown("Saw"), -saws);
    placer->showHideFish(false);
    EXPECT_EQ(shown("Lamp"), -lamps);
    EXPECT_EQ(shown("Saw"), -saws);
    placer->startSettingsForFishkas(0);  // a hole: as for travelling down, after a fixed step
    world.frame(0.021f);
    EXPECT_EQ(shown("Lamp"), lamps);

    // From then on the placer follows every climb that starts: upwards, with no hero manager.
    NotificationCenter* bus = NotificationCenter::GetI();
    const std::string climb = ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED;
    bus->postNotification(climb);
    EXPECT_EQ(shown("Lamp"), -lamps);
    const size_t subscribers = bus->subscriberCount(climb);
    world.destroy(placer);
    world.frame(0.021f);
    EXPECT_EQ(bus->subscriberCount(climb), subscribers - 1);
    bus->postNotification(climb);
}
