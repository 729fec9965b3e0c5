// Navigation's developer commands stay within the game's houses and levels; outside pages reach
// the desktop's opener as one argument of a web address, never through a shell; the services
// panel shows what the local services stored and signs out for good.
#include "services/ClassLinksAndNavigation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "core/ClassFlags.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Text.h"
#include "services/ClassButtonGooglePlay.h"
#include "services/ClassGameServices.h"
#include "services/ClassLinkOpener.h"
#include "services/ClassLinkSettings.h"
#include "services/ClassLocalGameServices.h"
#include "services/ClassPanelGooglePlay.h"
#include "support/TempDir.h"

namespace {

// Checks the developer commands, the opening of links and the services panel against the state
// they leave in the stored preferences and on screen. Preferences, bus callbacks, app config and
// the link opener are shared by the whole process, so the fixture clears the first two on both
// sides of a test and puts the others back afterwards. The panel tests build on it: they sign in,
// load the menu, run two steps and look up the button, then press it and step the world until the
// panel has come or gone.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        px::Log::setMuted(true);
        ClassSharePrefs::ClearAll();
        NotificationCenter::GetI()->clearCallbacks();
    }
    void TearDown() override {
        px::Log::setMuted(false);
        ClassSharePrefs::ClearAll();
        NotificationCenter::GetI()->clearCallbacks();
        px::AppConfig::current() = px::AppConfig{};
        // Opener is static: without this, a later test would still point at a script in a
        // temporary folder that is already gone.
        ClassLinkOpener::Opener = "xdg-open";
    }
};

TEST_F(Navigation, OpenAllWinsEveryHouseButTheLastAndStopsAtTheLastLevel) {
    ClassLinksAndNavigation::OpenAll();
    for (int house = 1; house < ClassFlags::CountHouses; ++house)
        EXPECT_EQ(ClassSharePrefs::GetStatusHouse(house), ClassSharePrefs::HOUSE_WIN_FULL) << house;
    EXPECT_EQ(ClassSharePrefs::GetStatusHouse(ClassFlags::CountHouses),
              ClassSharePrefs::HOUSE_OPEN);
    EXPECT_EQ(ClassSharePrefs::HouseSelected(), ClassFlags::CountHouses);
    // Houses count from 1 and levels from 0, so the last house is CountHouses itself but the last
    // level is CountLevels - 1.
    EXPECT_EQ(ClassSharePrefs::MaxLevelBeWin(), ClassFlags::CountLevels - 1);
    EXPECT_EQ(ClassSharePrefs::LevelSelected(), ClassFlags::CountLevels - 1);
    // Nothing is written for a house or a level the game does not have.
    px::PrefsStore& store = px::PrefsStore::current();
    EXPECT_FALSE(store.hasKey("PREF_ICON_STATUS-0"));
    EXPECT_FALSE(store.hasKey("PREF_ICON_STATUS-" + std::to_string(ClassFlags::CountHouses + 1)));
}

TEST_F(Navigation, ClearingTheStarsForgetsEveryLevelsStarsAndNoMore) {
    for (int level : {0, 5, 99}) {
        ClassSharePrefs::SetAllStarsOnLevel(level, 4);
        ClassSharePrefs::SetOneTakedStarOnLevel(level);
    }
    ClassSharePrefs::SetTakeSolutionStar(5, 1);
    ClassLinksAndNavigation::ClearTakedStars();
    for (int level : {0, 5, 99}) {
        EXPECT_EQ(ClassSharePrefs::GetAllStarsOnLevel(level), 0);
        EXPECT_EQ(ClassSharePrefs::GetTakedStarsOnLevel(level), 0);
    }
    EXPECT_EQ(ClassSharePrefs::GetTakedSolutionStar(5, 1), 0);
    // A clear that ran one level too far would leave a key for CountLevels. The key itself is
    // looked up, since a getter that returns 0 does not show whether something was written.
    EXPECT_FALSE(px::PrefsStore::current().hasKey(ClassSharePrefs::ALL_STARS_ON_LEVEL +
                                                  std::to_string(ClassFlags::CountLevels)));
}

TEST_F(Navigation, OnlyAWebAddressIsALink) {
    struct Case {
        const char* link;
        bool isWeb;
    };
    // A link needs the http or https scheme, a host after the slashes and no space or line break.
    // Shell characters such as $( and & are accepted, because the opener gets the link as an
    // argument and not as a command line.
    for (const Case c :
         {Case{"https://pylonix.games/", true},
          Case{"http://example.org/a?b=1&c=$(touch${IFS}x)", true},
          Case{"file:///etc/passwd", false}, Case{"/usr/bin/xterm", false}, Case{"--help", false},
          Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"https:///path", false},
          Case{"https://a.org/with space", false}, Case{"https://a.org/\n", false},
          Case{"", false}})
        EXPECT_EQ(ClassLinkSettings::IsWebLink(c.link), c.isWeb) << c.link;
}

TEST_F(Navigation, ALinkReachesTheOpenerAsItsOneArgumentAndIsOnlyLoggedHeadless) {
    px::test::TempDir dir;
    const auto script = dir / "opener.sh";
    const auto args = dir / "args.txt";
    {
        // The inner block closes the file, so the whole script is written before anything runs it.
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << args.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    ClassLinkOpener::Opener = script.string();
    // In a shell the semicolon, ampersand, $(...) and backticks would split the line or start
    // commands. The script writes its argument count and its first argument, so the output is 1
    // and the unchanged link only if the link arrived whole.
    const std::string link = "https://pylonix.games/?a=1;b=$(touch${IFS}pwned)&c=`id`";

    px::AppConfig::current().headless = true;
    EXPECT_TRUE(ClassLinkOpener::Open(link));
    EXPECT_EQ(ClassLinkOpener::LastLink, link);
    EXPECT_FALSE(std::filesystem::exists(args));  // headless: nothing is started

    px::AppConfig::current().headless = false;
    EXPECT_FALSE(ClassLinkOpener::Open("file:///etc/passwd"));
    ASSERT_TRUE(ClassLinkOpener::Open(link));
    // The opener runs as a process of its own, so the test polls for its file, at most 200 times
    // 10 ms, or 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(args);
    std::stringstream seen;
    seen << in.rdbuf();
    EXPECT_EQ(seen.str(), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    ClassLinkOpener::Opener = (dir / "missing").string();
    EXPECT_FALSE(ClassLinkOpener::Open(link));  // an opener that cannot start is a failure
}

TEST_F(Navigation, TheGamesLinksAreWebAddresses) {
    const ClassLinkSettings links = ClassLinkSettings::Load();
    for (const std::string& link : {links.androidStoreLink, links.iosStoreLink, links.makerLink})
        EXPECT_TRUE(ClassLinkSettings::IsWebLink(link)) << link;
}

// The services button and panel on the menu's canvas.
class ServicesPanel : public Navigation {
protected:
    void SetUp() override {
        Navigation::SetUp();
        // Signed in before the menu loads, so a press of the button opens the panel without a
        // sign-in first.
        ClassGameServices::GetI().authenticate(nullptr);
        world = std::make_unique<px::World>();
        world->loadSceneNow("Menu");
        steps(2);
        button = world->findFirst<ClassButtonGooglePlay>();
        ASSERT_NE(button, nullptr);
    }
    void TearDown() override {
        // The menu's objects go before the base class clears the preferences and callbacks, so
        // whatever they write or leave registered on their way out is cleared too.
        world.reset();
        Navigation::TearDown();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world->frame(0.02f);
    }
    ClassPanelGooglePlay* panel() const { return world->findFirst<ClassPanelGooglePlay>(); }
    std::unique_ptr<px::World> world;
    ClassButtonGooglePlay* button = nullptr;
};

TEST_F(ServicesPanel, ThePanelListsTheReportedAchievementsAndTheBestScore) {
    ClassGameServices& services = ClassGameServices::GetI();
    services.reportProgress(ClassGameServices::achievement_beat_level_10, 100, nullptr);
    services.reportScore(ClassGameServices::leaderboard_levels_beaten, 31, nullptr);
    button->tryGameCenterActivate();  // signed in already: the panel opens at once
    steps(40);
    ClassPanelGooglePlay* p = panel();
    ASSERT_NE(p, nullptr);
    // A copy, since pressLeaderBoard() puts the score into the same text object. The score of 31
    // does not tick "Beat level 30": an achievement counts by its own reported progress.
    const std::string board = p->textBoard.get()->text;
    EXPECT_NE(board.find("\u2714 Beat level 10"), std::string::npos) << board;
    EXPECT_NE(board.find("\u2022 Beat level 30"), std::string::npos) << board;
    p->pressLeaderBoard();
    EXPECT_EQ(p->textBoard.get()->text, "Levels beaten\n31");
    // The controls under the panel hide while it shows and come back when it goes.
    ASSERT_FALSE(button->arrHideOnPress.empty());
    EXPECT_FALSE(button->arrHideOnPress[0].get()->activeSelf());
    p->pressClose();
    steps(40);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(button->arrHideOnPress[0].get()->activeSelf());
}

TEST_F(ServicesPanel, SigningOutIsRememberedAndTheButtonSignsInAgainOnlyWhenPressed) {
    // Stored as 1 first: SetUp cleared the preferences, so a 0 found later would otherwise prove
    // nothing about signing out.
    ClassSharePrefs::GooglePlayWasAutorize(1);
    button->tryGameCenterActivate();
    steps(40);
    panel()->pressSignOut();
    steps(40);
    EXPECT_FALSE(ClassGameServices::GetI().isAuthenticated());
    EXPECT_EQ(ClassSharePrefs::GooglePlayWasAutorize(), 0);
    // The next start of the menu does not sign in by itself.
    world->loadSceneNow("Menu");
    steps(40);
    EXPECT_FALSE(ClassGameServices::GetI().isAuthenticated());
    // Loading the scene again replaced its objects, so the old pointer must not be used and the
    // new button is looked up.
    button = world->findFirst<ClassButtonGooglePlay>();
    button->tryGameCenterActivate();
    EXPECT_FALSE(button->isInteractable());  // locked while signing in
    steps(ClassButtonGooglePlay::kStepsBeforeAuthenticate + 1);
    EXPECT_TRUE(ClassGameServices::GetI().isAuthenticated());
    EXPECT_TRUE(button->isInteractable());
    EXPECT_EQ(ClassSharePrefs::GooglePlayWasAutorize(), 1);
}

}  // namespace
