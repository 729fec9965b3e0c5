// The star wallet: stored at every change, read again before each, kept across runs of the game.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Log.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
uint64_t posts(const std::string& name) {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}
}  // namespace

// A progress reset made behind the wallet's back (the store cleared) is never undone by the
// wallet's own old total.
TEST(StarsWallet, EveryChangeStartsFromTheStoredTotal) {
    px::Log::setMuted(true);
    ClassSharePrefs::ClearAll();
    ClassStarsManager& wallet = ClassStarsManager::GetI();
    const uint64_t changes = posts(ClassEventsName::STARS_COUNT_CHANGES);
    wallet.addStar(5);
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 5);
    ClassSharePrefs::ClearAll();
    wallet.addStar(1);
    EXPECT_EQ(wallet.allCount(), 1);
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 1);
    wallet.addStar(3);
    wallet.minusStars(10);  // never below nothing
    EXPECT_EQ(wallet.allCount(), 0);
    wallet.addStar(2);
    wallet.deleteAll();
    EXPECT_EQ(ClassSharePrefs::AllStarsCount(), 0);
    EXPECT_EQ(posts(ClassEventsName::STARS_COUNT_CHANGES), changes + 6);
    ClassSharePrefs::ClearAll();
    px::Log::setMuted(false);
}

// The same recorded climb kills the same cockroaches in each run (one of them worth three
// stars); the second run on the same data folder adds its stars to the first run's.
TEST(StarsWallet, TheWalletSurvivesARestartOfTheGame) {
    px::test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string args =
        "--headless --scene TarakanDemo --frames 500 --replay " PX_TEST_SOURCE_DIR
        "/tests/fixtures/replays/sandbox_climb.txt --data-dir " +
        dir.path().string() + " --report " + (dir.path() / "report.json").string();
    int firstRun = 0;
    for (int run = 1; run <= 2; ++run) {
        auto [code, output] = testsupport::runGame(args);
        ASSERT_EQ(code, 0) << output;
        nlohmann::json report = readJson(dir.path() / "report.json");
        const int kills = report["events"].value(ClassEventsName::TARAKAN_HIT, 0);
        EXPECT_GE(kills, 2) << report.dump();
        if (run == 1) {
            firstRun = report["wallet"].get<int>();
            EXPECT_EQ(firstRun, kills + 2) << report.dump();  // one of them paid three
        } else {
            EXPECT_EQ(report["wallet"], 2 * firstRun) << report.dump();
        }
    }
}
