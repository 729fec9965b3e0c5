/*
 * Validates the whole asset library and reports each problem as its own failure.
 */
#include <gtest/gtest.h>

#include "platform/data/AssetLibrary.h"
#include "platform/scene/World.h"

TEST(Assets, EveryAssetLoads) {
    px::World world;
    for (const std::string& problem : px::AssetLibrary::validateAll())
        ADD_FAILURE() << problem;
}
