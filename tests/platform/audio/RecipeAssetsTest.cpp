// The game's sound assets: every recipe renders at build time into a clip the audio layer
// loads, every clip the game asks for exists, and the list of sounds documents them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "synth/RecipeParser.h"

namespace px {
namespace {

namespace fs = std::filesystem;

// Checks the recipes in the source tree against the clips rendered into the build tree, the names
// the game plays and the written sound list. Recipe names are read from the folders, so a new
// recipe is covered without editing the tests, while the names the game needs are spelled out
// here. The clips have to be rendered before these tests run, since nothing here renders them.
const fs::path kAssets = fs::path(PX_TEST_SOURCE_DIR) / "assets";
const fs::path kRendered = fs::path(PX_TEST_BINARY_DIR) / "assets";

// Collects the file names without their extension, so shot.json gives "shot"; other files such as
// the README are passed over. Subfolders are not searched, and a folder that does not exist
// throws.
std::set<std::string> recipeNames(const char* folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
        if (entry.path().extension() == ".json")
            names.insert(entry.path().stem().string());
    }
    return names;
}

class RecipeAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument keeps a driver already chosen in the environment. OpenAL Soft reads
        // the variable when it initialises, so it is set before the engine is touched.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Clips load from the build tree, while the recipes they are compared with come from the
        // source tree.
        AudioEngine::get().setAssetRoot(kRendered);
    }
};

TEST_F(RecipeAssetsTest, EveryRecipeRendersToAClipThatLoads) {
    for (const char* folder : {"sounds", "music"}) {
        for (const std::string& name : recipeNames(folder)) {
            // Clips are asked for by folder and name without an extension, as in "sounds/shot".
            const std::string resource = std::string(folder) + "/" + name;
            SCOPED_TRACE(resource);
            // The recipe is parsed again to get the expected length and channels; a recipe that
            // does not parse throws and fails the test.
            const synth::Recipe recipe =
                synth::RecipeParser::parseFile(kAssets / folder / (name + ".json"));
            const AudioClipPtr clip = AudioEngine::get().loadClip(resource);
            // Fatal, because the checks below read through the pointer. It ends the whole test at
            // the first clip that does not load.
            ASSERT_NE(clip, nullptr) << "not rendered into " << kRendered;
            // A clip holds whole samples, so its length may differ from the recipe's by up to one
            // sample period, about 0.02 ms at 44100 Hz.
            EXPECT_NEAR(clip->length(), recipe.duration, 1.0 / clip->sampleRate());
            EXPECT_EQ(clip->channels(), recipe.channels);
            if (std::string(folder) == "music") {
                // Music has to loop and last 8 to 30 seconds; effects only have an upper limit of
                // 5 seconds.
                EXPECT_TRUE(recipe.loop);
                EXPECT_GE(clip->length(), 8.0);
                EXPECT_LE(clip->length(), 30.0);
            } else {
                EXPECT_LE(clip->length(), 5.0) << "an effect, not a piece of music";
            }
        }
    }
}

TEST_F(RecipeAssetsTest, EveryClipTheGamePlaysExists) {
    // The sound manager's clip fields, the sounds played by name, the training's number clips.
    const std::set<std::string> sounds = recipeNames("sounds");
    for (const char* name : {"ending4",        "ending2",      "onFinish",
                             "onFinish2",      "shipenie",     "zw2",
                             "shot",           "udushenieKor", "onBrown",
                             "bomb",           "upal",         "soundscape",
                             "military_rotor", "button_beep",  "takeStar2",
                             "explosion008",   "getAchi_1",    "startRotateElecroRychag",
                             "tarakanDie",     "brosok",       "select_1",
                             "lightRoofOn",    "rocketLaunch", "pilaStandart",
                             "pilaAction",     "win",          "endingepic2",
                             "trubaMove2",     "flame",        "counter",
                             "mechanizm",      "metal",        "plasmaLazer",
                             "take",           "light_",       "levelUp",
                             "houseOpen",      "winLevel",     "touchMoveBeton",
                             "hightDone",      "bonusTrack",   "bugDie",
                             "tresk",          "ship",         "confirm",
                             "blast",          "wrath",        "boing",
                             "beeps",          "starFly",      "achi2",
                             "achi3",          "achi4",        "achi5",
                             "achi6",          "iconGrow",     "attle",
                             "grohot",         "intro1",       "intro2",
                             "endingepic",     "redBlack",     "treskaetsyaS",
                             "zvonStekla",     "nepoladki",    "shoot2",
                             "upToDown",       "vzlet",        "lightOn",
                             "One2",           "Two2",         "Tree2",
                             "For2",           "Five2",        "Six2",
                             "Seven2",         "Eight2",       "Nine2",
                             "Ten2",           "Zero2"}) {
        EXPECT_TRUE(sounds.contains(name)) << "sounds/" << name;
    }
    const std::set<std::string> music = recipeNames("music");
    // Music has a folder of its own, so a piece of the same name under sounds would not satisfy
    // this.
    for (const char* name : {"musMenuStart", "ending1", "musGame", "musBonus4", "musLevel100"}) {
        EXPECT_TRUE(music.contains(name)) << "music/" << name;
    }
}

TEST_F(RecipeAssetsTest, TheSoundListDocumentsEveryClip) {
    std::ifstream file(kAssets / "sounds/README.md");
    ASSERT_TRUE(file) << "assets/sounds/README.md is missing";
    std::ostringstream text;
    // The list is read once into a string, which is then searched for each recipe.
    text << file.rdbuf();
    for (const char* folder : {"sounds", "music"}) {
        for (const std::string& name : recipeNames(folder)) {
            // The backticks make the whole name match: without them an entry for "shipenie" would
            // also pass for "ship".
            EXPECT_NE(text.str().find("`" + name + "`"), std::string::npos)
                << folder << "/" << name << " is not in assets/sounds/README.md";
        }
    }
}

}  // namespace
}  // namespace px
