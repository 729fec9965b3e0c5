// Whatever sits where the store file belongs: the game never waits on it, and when it is no sound
// store it is moved aside (never deleted) and the player is told, as for a damaged file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDir.h"

namespace px {
namespace {

using test::LogCapture;
using test::TempDir;
namespace fs = std::filesystem;

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Matches by prefix alone, so a log set aside under the same name would be counted too. Listing
// the folder does not open its entries, so a pipe or an endless device cannot block it.
std::vector<fs::path> setAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
            found.push_back(entry.path());
    return found;
}

// A name for the failure trace and the step that puts the odd thing at the given path, where
// nothing exists yet.
struct OddFile {
    const char* what;
    std::function<void(const fs::path& file)> make;
};

TEST(PrefsStoreOddFiles, AnythingThatIsNoSoundStoreIsMovedAsideAndTheGameStartsFresh) {
    // Opening a pipe for reading normally waits for a writer, and reading /dev/zero never reaches
    // an end, so a store that simply read its file would hang here. The string of 16 bytes is
    // given its length explicitly, because it would otherwise stop at the zero byte.
    const OddFile cases[] = {
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"a link to an endless device",
         [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a link to the null device",
         [](const fs::path& f) { fs::create_symlink("/dev/null", f); }},
        {"one byte", [](const fs::path& f) { writeBytes(f, "x"); }},
        {"one zero byte", [](const fs::path& f) { writeBytes(f, std::string(1, '\0')); }},
        {"the first 16 bytes of a store",
         [](const fs::path& f) { writeBytes(f, std::string("SQLite format 3\0", 16)); }},
        {"99 bytes of zeros", [](const fs::path& f) { writeBytes(f, std::string(99, '\0')); }},
        {"511 bytes of text", [](const fs::path& f) { writeBytes(f, std::string(511, 'a')); }},
    };
    for (const OddFile& odd : cases) {
        SCOPED_TRACE(odd.what);
        TempDir dir;
        LogCapture log;
        // An assertion that fails inside make leaves only that function; the missing file then
        // shows up in the count of files set aside.
        odd.make(dir / "prefs.sqlite");
        {
            PrefsStore store(dir.path());
            const auto aside = setAside(dir.path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_NE(store.lastProblem().find(aside[0].filename().string()), std::string::npos)
                << store.lastProblem();
            EXPECT_EQ(log.errors("PrefsStore").size(), 1u);
            EXPECT_TRUE(store.isSavingToDisk());
            EXPECT_TRUE(store.setInt("new", 2));
        }
        // Opened after the first store has closed, so the value must come from disk and the new
        // file must pass as sound.
        PrefsStore reopened(dir.path());
        EXPECT_EQ(reopened.getInt("new"), 2);
        EXPECT_EQ(reopened.lastProblem(), "");
    }
}

}  // namespace
}  // namespace px
