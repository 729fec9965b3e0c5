// The saved-data banner in the player's language, and where it sits: never over the words of
// the panel under it (the Sandbox's tap hint) at the sizes the game is played at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/BannerPlacement.h"
#include "platform/app/SavedDataNotice.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

struct WordsCase {
    const char* lang;
    // Written to prefs.sqlite before the program starts. A row of x is not an SQLite header, so
    // the file cannot open as a database and the run has damage to report.
    const char* damage;  // what the test leaves in the data folder
    const char* words;   // a part of the banner's text
};

class SavedDataNoticeWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(SavedDataNoticeWords, TheBannerSpeaksThePlayersLanguage) {
    const WordsCase& c = GetParam();
    px::test::TempDir dir;
    std::ofstream(dir.path() / "prefs.sqlite") << c.damage;
    const std::string report = (dir.path() / "report.json").string();
    testsupport::GameRun r = testsupport::runGame("--headless --scene Sandbox --frames 30 --lang " +
                                                  std::string(c.lang) + " --data-dir " +
                                                  dir.path().string() + " --report " + report);
    ASSERT_EQ(r.code, 0) << r.output;
    std::string text = testsupport::readFile(report);
    // The search text includes the opening quote of the JSON value, so the words must begin the
    // banner's text, not merely occur in it. The Russian words are matched as raw bytes, which
    // needs the report to hold Cyrillic unescaped.
    EXPECT_NE(text.find(std::string("\"text\": \"") + c.words), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, SavedDataNoticeWords,
                         ::testing::Values(WordsCase{"en", "xxxxxxxxxxxxxxxxxxxxxxxx",
                                                     "Saved progress was damaged"},
                                           WordsCase{"ru", "xxxxxxxxxxxxxxxxxxxxxxxx",
                                                     "Сохранённая игра была повреждена"}));

struct WordingCase {
    // With the same kind, "damaged", this flag alone turns "was damaged" into "is damaged".
    const char* kind;
    bool savingToDisk;
    const char* starts;
};

TEST(SavedDataNoticeWording, EachProblemHasItsSentence) {
    for (const WordingCase& c : {WordingCase{"damaged", true, "Saved progress was damaged."},
                                 WordingCase{"damaged", false, "Saved progress is damaged."},
                                 WordingCase{"unwritable", false, "Progress cannot be saved."},
                                 WordingCase{"no-folder", false, "Progress cannot be saved."}}) {
        SCOPED_TRACE(c.kind);
        // rfind with position 0 can match only at the very start and otherwise gives npos, so this
        // is a "starts with" check. The rest of the sentence may change freely.
        EXPECT_EQ(px::SavedDataNotice::wordingOf(c.kind, c.savingToDisk).rfind(c.starts, 0), 0u);
    }
}

// The lowest and highest play-area pixel rows an element covers.
std::pair<float, float> rowsOf(const px::Object& element) {
    // The corners come in canvas units and are converted one by one to play-area pixels, so
    // elements can be compared with each other and with the screen size.
    auto* rect = element.getBehaviour<px::RectTransform>();
    auto layout = rect->layout();
    EXPECT_TRUE(layout.has_value()) << element.name();
    // The range starts inside out, so the first corner sets both ends whatever its value.
    float low = 1e9f, high = -1e9f;
    for (const glm::vec2& corner : layout->canvasCorners()) {
        float y = rect->canvas()->toPlayArea(corner).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return {low, high};
}

// The parameter is the screen size in pixels.
class SavedDataNoticePlace : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(SavedDataNoticePlace, TheBannerLeavesTheTapHintReadable) {
    const glm::ivec2 size = GetParam();
    // The play area is shared state, not part of the world. It is set before the scene loads so
    // that everything below is laid out for this size.
    px::PlayArea::setCurrent(px::PlayArea(size, size));
    px::World world;
    world.loadSceneNow("Sandbox");
    px::Object* banner = world.cloneTemplate("templates/ui/savedDataNotice");
    ASSERT_NE(banner, nullptr);
    world.frame(1.0f / 60.0f);  // this run keeps no store: the banner says so
    ASSERT_TRUE(banner->getBehaviour<px::SavedDataNotice>()->isShowing());
    px::Object* hint = world.findRoot("Canvas")->findChild("HintShade");
    ASSERT_NE(hint, nullptr);
    auto [hintLow, hintHigh] = rowsOf(*hint);
    auto [bannerLow, bannerHigh] = rowsOf(*banner->findChild("Panel"));
    // Two ranges are apart when one ends at or before the start of the other, so touching edges
    // pass: a hint at 800..900 and a banner at 700..800 would be accepted.
    EXPECT_TRUE(bannerHigh <= hintLow || bannerLow >= hintHigh)
        << "hint " << hintLow << ".." << hintHigh << ", banner " << bannerLow << ".." << bannerHigh;
    // Both stay on the screen.
    EXPECT_GE(bannerLow, 0.0f);
    EXPECT_LE(bannerHigh, float(size.y));
    // The shared play area outlives this test, so the default one is put back.
    px::PlayArea::setCurrent(px::PlayArea());
}

// All three sizes are 9:16, so the cases vary the scale of the layout and not its shape.
INSTANTIATE_TEST_SUITE_P(Sizes, SavedDataNoticePlace,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920),
                                           glm::ivec2(720, 1280)));

}  // namespace

namespace {

struct PlacementCase {
    const char* name;
    // Low and high canvas rows of each text already on the screen, counted upwards and in no
    // required order.
    std::vector<px::BannerPlacement::Rows> taken;
    float top;
};

class BannerPlacementCases : public ::testing::TestWithParam<PlacementCase> {};

// A banner 300 tall authored with its top at 1880 of a 1920 canvas, kept 20 from texts.
TEST_P(BannerPlacementCases, TakesTheHighestClearPlace) {
    EXPECT_FLOAT_EQ(px::BannerPlacement::clearTop(1880, 300, 20, GetParam().taken), GetParam().top);
}

// At its authored place the banner covers 1580..1880. A hint at 1640..1830 overlaps that, so the
// top drops to 1640 - 20 = 1620 and the banner covers 1320..1620. If another text lies at
// 1400..1600, it drops again to 1400 - 20 = 1380, whichever text is listed first. In AGapTooSmall
// only 220 rows are free between the texts, less than the banner's 300, so it ends below both at
// 1100 - 20 = 1080. With no room at all it keeps the authored 1880.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerPlacementCases,
    ::testing::Values(PlacementCase{"NothingThere", {}, 1880},
                      PlacementCase{"TextsBelowIt", {{100, 400}, {1400, 1500}}, 1880},
                      PlacementCase{"AHintAtTheTop", {{1640, 1830}}, 1620},
                      PlacementCase{"StackedTexts", {{1640, 1830}, {1400, 1600}}, 1380},
                      PlacementCase{"ListedBottomUp", {{1400, 1600}, {1640, 1830}}, 1380},
                      PlacementCase{"AGapTooSmall", {{1640, 1830}, {1100, 1420}}, 1080},
                      PlacementCase{"NoRoomAnywhere", {{0, 1920}}, 1880}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
