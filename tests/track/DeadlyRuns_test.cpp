// Recorded headless runs, one per deadly pipe kind: the hero dies of it and the run report names
// the cause.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"

// Runs the game program once for each deadly scene with its recorded taps, then reads the JSON
// report that the run wrote. Each run must exit with 0 before its report is parsed, and the report
// must show one death, one HERO_DIED event and the expected class as the only cause. The reports
// share one folder, which goes at the end.
TEST(DeadlyRuns, TheHeroDiesOfEachDeadlyKindAndTheReportNamesIt) {
    struct Case {
        const char* scene;
        const char* replay;
        const char* cause;
    };
    const Case cases[] = {
        {"DeathByLaser", "death_by_laser", "ClassLazer"},
        {"DeathByRed", "death_by_red", "ClassRed"},
        {"DeathByRedBlack", "death_by_red_black", "ClassRedBlack"},
        {"DeathByFire", "death_by_fire", "ClassFire"},
    };
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_deadly_runs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::filesystem::path report = dir / (std::string(c.scene) + ".json");
        auto [code, output] = testsupport::runGame(std::string("--headless --scene ") + c.scene +
                                                   " --frames 300 --replay " +
                                                   PX_TEST_SOURCE_DIR "/tests/fixtures/replays/" +
                                                   c.replay + ".txt --report " + report.string());
        ASSERT_EQ(code, 0) << output;
        std::ifstream in(report);
        nlohmann::json r = nlohmann::json::parse(in);
        // The report is not const, so a missing key reads as null and fails the comparison instead
        // of being undefined behaviour.
        EXPECT_EQ(r["death"]["cause"], c.cause) << r.dump();
        EXPECT_EQ(r["death"]["causes"].size(), 1u) << r.dump();
        EXPECT_EQ(r["deaths"]["count"], 1) << r.dump();
        EXPECT_EQ(r["events"]["HERO_DIED"], 1) << r.dump();
    }
    std::filesystem::remove_all(dir);
}
