#pragma once
#include <cstdint>
#include <string>

namespace px {
class ReportValue;
class World;
}  // namespace px
class ClassCreatorTrubsRnd;

// One level's tower built without playing: for the --generate mode, the tests and the
// benchmarks. The build is the game's own (init, then activate), with the run's seed.
class ClassTowerBuild {
public:
    // Clones the level's template into the world as a root and builds its tower; the creator,
    // or nullptr (logged) when the template cannot be cloned or has no creator.
    static ClassCreatorTrubsRnd* build(px::World& world, const std::string& levelName);
    // The tower as the report shows it: {"level", "seed", "height", "pipes": [{"kind", "y",
    // "height", "items": [{"kind", "y"}]}]}. Heights are along the tower in the pipe
    // container's coordinates: a pipe's y is its centre, an item's y its place on the tower.
    static void describe(const ClassCreatorTrubsRnd& creator, const std::string& levelName,
                         uint64_t seed, px::ReportValue& out);
};
