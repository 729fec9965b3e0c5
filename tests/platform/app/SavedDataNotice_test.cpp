// A damaged store seen from the outside: the file is moved aside and the player is told on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

class SavedDataNoticeRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir / "prefs.sqlite") << std::string(4096, 'x');  // not a database
    }
    // The report's saved-data section after a headless run of that many frames.
    std::string run(int frames, const std::string& more = "") {
        const std::string report = (dir / "report.json").string();
        testsupport::GameRun r = testsupport::runGame(
            "--headless --scene Sandbox --data-dir " + dir.path().string() + " --frames " +
            std::to_string(frames) + " --report " + report + more);
        EXPECT_EQ(r.code, 0) << r.output;
        std::string text = testsupport::readFile(report);
        size_t at = text.find("\"savedData\"");
        return at == std::string::npos ? "" : text.substr(at, text.find('}', at) - at);
    }
    bool movedAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0)
                return true;
        return false;
    }
    px::test::TempDir dir;
};

TEST_F(SavedDataNoticeRun, TheBannerTellsThePlayerAndGoesAfterEightSeconds) {
    std::string shown = run(30);
    EXPECT_NE(shown.find("\"showing\": true"), std::string::npos) << shown;
    EXPECT_NE(shown.find("was damaged"), std::string::npos) << shown;
    EXPECT_TRUE(movedAside());

    // The fresh store opens cleanly next time: nothing to say.
    std::string quiet = run(30);
    EXPECT_NE(quiet.find("\"showing\": false"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("\"message\": \"\""), std::string::npos) << quiet;
}

TEST_F(SavedDataNoticeRun, TheBannerGoesOnItsOwnOrWhenTapped) {
    std::string later = run(9 * 60);
    EXPECT_NE(later.find("\"showing\": false"), std::string::npos) << later;
    EXPECT_NE(later.find("was damaged"), std::string::npos) << later;  // it was shown

    std::ofstream(dir / "prefs.sqlite") << std::string(4096, 'x');
    std::string tapped = run(
        30, " --replay " PX_TEST_SOURCE_DIR "/tests/fixtures/replays/tap_saved_data_notice.txt");
    EXPECT_NE(tapped.find("\"showing\": false"), std::string::npos) << tapped;
}

}  // namespace
