// One rule tells a pipe's kind, for the generator, the level checker, the grab and the items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/PipeKind.h"
#include "platform/scene/Object.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/World.h"
#include "track/ClassFishka.h"
#include "track/ClassTruba.h"

namespace {

struct KindCase {
    const char* name;
    std::vector<std::string> behaviours;  // in the order the template lists them
    const char* kind;                     // "" for not a pipe
};

class PipeKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(PipeKind, TheFirstPipeBehaviourIsTheKindEverywhere) {
    const KindCase& c = GetParam();
    px::World world;
    px::Object* pipe = world.createObject("Pipe");
    for (const std::string& type : c.behaviours)
        pipe->addBehaviour(px::TypeRegistry::get().find(type));
    px::Object* item = world.createObject("Item", pipe);
    auto* fishka = item->addBehaviour<ClassFishka>();
    world.frame(1.0f / 60.0f);

    ClassTruba* kind = ClassTruba::kindOf(*pipe);
    EXPECT_EQ(kind ? kind->className() : "", std::string(c.kind));
    EXPECT_EQ(pipeKindOf(*pipe), kind);      // the generator and the level checker
    EXPECT_EQ(fishka->myTruba.get(), kind);  // an item on the pipe
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PipeKind,
    ::testing::Values(
        KindCase{"Concrete", {"ClassBeton"}, "ClassBeton"},
        KindCase{"RedBlack", {"ClassRedBlack"}, "ClassRedBlack"},
        KindCase{"WithOtherBehaviours", {"ClassLightTruba"}, "ClassLightTruba"},
        KindCase{"ExtendingConcreteAddingFire", {"ClassBeton", "ClassFire"}, "ClassBeton"},
        KindCase{"ExtendingFireAddingConcrete", {"ClassFire", "ClassBeton"}, "ClassFire"},
        KindCase{"NotAPipe", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
