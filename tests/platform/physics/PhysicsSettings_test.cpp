// The physics settings file: its layers, its collision matrix and its faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/physics/PhysicsAssets.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/scene/Log.h"
#include "support/TempDir.h"

namespace px::test {
namespace {

namespace fs = std::filesystem;

// An asset folder of its own, holding one settings file.
class SettingsFolder {
public:
    // Writes the text to settings/<name>.json under the temporary folder, so the name "sound"
    // gives settings/sound.json. The directory has to exist first because an ofstream does not
    // create it.
    explicit SettingsFolder(const std::string& text, const std::string& name = "physics") {
        fs::create_directories(dir_ / "settings");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test reads the file.
        std::ofstream(dir_ / "settings" / (name + ".json")) << text;
    }
    const fs::path& root() const { return dir_.path(); }

private:
    TempDir dir_;  // its own folder: the tests of this file run side by side in separate processes
};

TEST(PhysicsSettings, TheGameFileIsValid) {
    // read() is given only a resource name, so the assets object with the root folder is made
    // first and stays alive through the call.
    PhysicsAssets assets(PX_ASSET_DIR);
    PhysicsSettings settings = PhysicsSettings::read(PhysicsSettings::kResource);
    EXPECT_EQ(settings.layers.name(0), "Default");
    EXPECT_LT(settings.gravity.y, 0.0f);
}

TEST(PhysicsSettings, BadFilesNameTheFileThePlaceAndWhatWasExpected) {
    struct Row {
        const char* text;
        // Path of keys and list indexes from the root: /ignore/0/1 is the second entry of the
        // first pair.
        const char* place;
        const char* message;
    } rows[] = {
        {"[1, 2]", "/", "expected an object"},
        {R"({"gravity": [0, -9.81]})", "/gravity", "expected a list of 3 numbers"},
        {R"({"gravity": [0, "down", 0]})", "/gravity/1", "expected a number"},
        {R"({"layers": "Default"})", "/layers", "at most 32 layer names"},
        {R"({"layers": ["Default", 4]})", "/layers/1", "expected a string"},
        {R"({"layers": ["Hero", "Hero"]})", "/layers/1", "given to two layers"},
        {R"({"ignore": [[0, 32]]})", "/ignore/0/1", "from 0 to 31"},
        {R"({"ignore": [["Default", "Nothing"]]})", "/ignore/0/1", "no layer is named \"Nothing\""},
        {R"({"ignore": [[1, 2, 3]]})", "/ignore/0", "expected a pair of layers"},
        {R"({"ignore": [[1.5, 2]]})", "/ignore/0/0", "expected a layer number or name"},
        {R"({"gravty": [0, -9.81, 0]})", "/gravty", "unknown key"},
        {R"({"gravity": [0, -1e39, 0]})", "/gravity/1", "within a float's range"},
        {R"({"ignore": [[4294967296, 1]]})", "/ignore/0/0", "from 0 to 31"},
        {R"({"ignore": [[1, -4294967295]]})", "/ignore/0/1", "from 0 to 31"},
    };
    // The numeric rows sit just past a limit: -1e39 is finite as a double but beyond a float's
    // 3.4e38. Cut to 32 bits, 4294967296 would become 0 and -4294967295 would become 1, both valid
    // layers, so the range must be checked on the full number.
    for (const Row& row : rows) {
        SettingsFolder folder(row.text);
        PhysicsAssets assets(folder.root());
        try {
            PhysicsSettings::read(PhysicsSettings::kResource);
            ADD_FAILURE() << row.text << " was read";
        } catch (const DataError& e) {
            std::string what = e.what();
            // Searching backwards from position 0 can only match at the very start, so this is a
            // "starts with" check.
            EXPECT_EQ(what.rfind("settings/physics.json: ", 0), 0u) << what;
            // The colons on both sides pin the whole place: an error at /ignore/0/1 does not
            // satisfy a row that expects /ignore/0.
            EXPECT_NE(what.find(std::string(": ") + row.place + ":"), std::string::npos) << what;
            EXPECT_NE(what.find(row.message), std::string::npos) << what;
        }
    }
}

TEST(PhysicsSettings, ABadFileLeavesTheDefaultsAndSaysSo) {
    // The gravity here is valid and only the ignore pair is bad, which shows whether good values
    // from a rejected file leak into the result.
    SettingsFolder folder(R"({"gravity": [0, -1, 0], "ignore": [[0, 99]]})");
    PhysicsAssets assets(folder.root());
    std::vector<std::string> errors;
    Log::setMuted(true);
    // The sink holds a reference to the errors vector, so it must be removed before that vector
    // goes out of scope.
    Log::setSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error)
            errors.emplace_back(text);
    });
    PhysicsSettings settings = PhysicsSettings::loadOrDefaults();
    Log::setSink(nullptr);
    Log::setMuted(false);
    EXPECT_TRUE(settings.layers.collides(0, 31));
    EXPECT_EQ(settings.gravity, glm::vec3(0, -9.81f, 0));  // none of the bad file is used
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("settings/physics.json: /ignore/0/1"), std::string::npos) << errors[0];
}

TEST(PhysicsSettings, TheAssetCheckerReadsTheSettingsFolder) {
    {
        // Each block destroys its assets before its folder, and both before the next block starts.
        // A layer paired with itself is a legal entry.
        SettingsFolder folder(R"({"layers": ["Default"], "ignore": [[0, 0]]})");
        PhysicsAssets assets(folder.root());
        EXPECT_TRUE(AssetLibrary::validateAll().empty());
    }
    {
        SettingsFolder folder(R"({"ignore": [[0]]})");
        PhysicsAssets assets(folder.root());
        auto problems = AssetLibrary::validateAll();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("settings/physics.json: /ignore/0"), std::string::npos);
    }
    {
        // The empty object holds no bad key or value, so the one problem reported comes from the
        // file's name.
        SettingsFolder folder("{}", "sound");
        PhysicsAssets assets(folder.root());
        auto problems = AssetLibrary::validateAll();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("settings/sound.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace px::test
