/*
 * Hooks the two level commands into px::AppConfig and runs them, each in a world of its own. Both
 * start with the checker, whose messages go to the error stream; only a level without problems
 * goes on to the result line or the build.
 */
#include "generation/ClassLevelCommands.h"

#include <iostream>

#include "generation/ClassCreatorTrubsRnd.h"
#include "generation/ClassLevelChecker.h"
#include "generation/ClassTowerBuild.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"

namespace {
// The initialiser does the work by storing the two function pointers; the variable exists only to
// make it run.
[[maybe_unused]] const bool gRegistered = [] {
    px::AppConfig::checkLevelCommand() = &ClassLevelCommands::checkLevel;
    px::AppConfig::generateCommand() = &ClassLevelCommands::generate;
    return true;
}();

bool printProblems(px::World& world, const std::string& level) {
    std::vector<std::string> problems = ClassLevelChecker::check(world, level);
    for (const std::string& problem : problems)
        std::cerr << problem << "\n";
    return problems.empty();
}
}  // namespace

int ClassLevelCommands::checkLevel(const px::AppConfig& config) {
    px::World world;
    if (!printProblems(world, config.checkLevel))
        return 1;
    std::cout << config.checkLevel << ": fine\n";
    return 0;
}

int ClassLevelCommands::generate(const px::AppConfig& config) {
    px::World world;
    if (!printProblems(world, config.generate))
        return 1;
    ClassCreatorTrubsRnd* creator = ClassTowerBuild::build(world, config.generate);
    if (!creator)
        return 1;
    px::ReportValue tower;
    ClassTowerBuild::describe(*creator, config.generate, config.seed, tower);
    // The tower is captured by value, so the callback does not depend on this function's locals.
    // Only the four listed keys reach the report.
    px::Report::addSection("tower", [tower](px::ReportValue& report) mutable {
        for (const char* key : {"level", "seed", "height", "pipes"})
            report[key] = tower[key];
    });
    std::cout << config.generate << " seed " << config.seed << ": "
              << creator->arrCreatedTrubs.size() << " pipes up to " << creator->higestYPos
              << (creator->isBuildStopped() ? " (the build stopped early, see the log)" : "")
              << "\n";
    // A build that stopped early also ends here with 0; only the printed line tells it apart.
    return 0;
}
