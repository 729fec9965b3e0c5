// Any bytes as a level template: the check lists its problems or passes it, and a level that
// passes is built as --generate builds it.
#include <cstddef>
#include <cstdint>

#include "FuzzAssetRoot.h"
#include "generation/ClassLevelChecker.h"
#include "generation/ClassTowerBuild.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzAssetRoot root;
    root.write("templates/levels/fuzz", data, size);
    px::AppConfig::current().seed = 1;
    px::World world;
    if (ClassLevelChecker::check(world, "fuzz").empty())
        ClassTowerBuild::build(world, "fuzz");
    return 0;
}
