/*
 * Spoils the store's file while no store object holds it open, then opens a PrefsStore on the
 * folder and looks at what became of the file. A damaged or foreign file must turn up unchanged
 * under a dated name beside a fresh, working store, while an empty file must stay where it is. The
 * tests work on raw bytes: they read the spoilt file before the store opens, since opening
 * replaces it, and compare that copy with the file set aside. Each test has its own temporary
 * folder and log capture, so files and error lines can be counted exactly.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDir.h"

namespace px {
namespace {

using test::LogCapture;
using test::TempDir;
namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so a caller that needs
// content has to check the size.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes have left its buffer
// before a store opens the file.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same size and seed give the same bytes each time, so a test can build the expected content
// again instead of keeping a copy.
std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(random() & 0xff);
    return bytes;
}

// A sound store of many pages, checkpointed and closed, so that everything is in the main file.
void writeHealthyStore(const fs::path& dir) {
    PrefsStore store(dir);
    // Enough entries that cutting the file in half, or overwriting three runs of 4096 bytes from
    // its middle, hits stored data.
    for (int i = 0; i < 2000; ++i) {
        store.setString("key" + std::to_string(i), "value number " + std::to_string(i));
    }
    // The tests look for this key afterwards to tell a fresh store from the old one.
    store.setInt("old", 1);
}

// Empty text is refused, so a name ending in a bare "-" does not count as numbered.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS", perhaps with "-N" after it.
bool isSetAsideName(std::string_view name) {
    constexpr std::string_view prefix = "prefs.sqlite.corrupt-";
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    // The stamp is 8 digits, a dash and 6 digits, 15 characters in all. The length is tested first
    // because the checks after it index into the name.
    if (name.size() < 15 || !allDigits(name.substr(0, 8)) || name[8] != '-' ||
        !allDigits(name.substr(9, 6))) {
        return false;
    }
    name.remove_prefix(15);
    // After the stamp "-2" passes but "-wal" and "-shm" do not, so a store set aside together with
    // its log still counts as one.
    return name.empty() || (name[0] == '-' && allDigits(name.substr(1)));
}

// The order is whatever the directory gives, so callers with more than one result must not rely on
// it.
std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (isSetAsideName(entry.path().filename().string()))
            found.push_back(entry.path());
    }
    return found;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
};

// Each entry changes a closed store file in place. The cut at 60 bytes falls inside SQLite's
// 100-byte header.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> cases = {
        {"not a database at all", [](const fs::path& f) { writeBytes(f, noise(8192, 1)); }},
        {"cut inside the header",
         [](const fs::path& f) { writeBytes(f, readBytes(f).substr(0, 60)); }},
        {"cut to half its pages",
         [](const fs::path& f) {
             std::string bytes = readBytes(f);
             writeBytes(f, bytes.substr(0, bytes.size() / 2));
         }},
        {"header garbled",
         [](const fs::path& f) {
             std::string bytes = readBytes(f);
             // Swaps in the same number of bytes, so the file keeps its size and everything after
             // the header stays where it was.
             bytes.replace(0, 100, noise(100, 2));
             writeBytes(f, bytes);
         }},
        {"pages garbled in the middle",
         [](const fs::path& f) {
             std::string bytes = readBytes(f);
             bytes.replace(bytes.size() / 2, 3 * 4096, noise(3 * 4096, 3));
             writeBytes(f, bytes);
         }},
    };
    return cases;
}

// Each damaged file is kept aside byte for byte, the player is told, and the game starts fresh on
// a store that works and keeps what is set.
TEST(PrefsStoreDamage, DamagedFileIsSetAsideAndTheStoreStartsFresh) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        LogCapture log;
        writeHealthyStore(dir.path());
        const fs::path file = dir / "prefs.sqlite";
        damage.apply(file);
        const std::string damagedBytes = readBytes(file);
        {
            PrefsStore store(dir.path());
            const auto aside = setAsideFiles(dir.path());
            ASSERT_EQ(aside.size(), 1u);
            // Compared inside EXPECT_TRUE so that a failure prints the message and not the binary
            // content of both files.
            EXPECT_TRUE(readBytes(aside[0]) == damagedBytes)
                << "the damaged file was not kept intact";
            EXPECT_NE(store.lastProblem().find(aside[0].filename().string()), std::string::npos)
                << store.lastProblem();
            EXPECT_EQ(log.errors("PrefsStore").size(), 1u);
            EXPECT_FALSE(store.hasKey("old"));
            EXPECT_EQ(store.getString("key5", "default"), "default");
            EXPECT_TRUE(store.isSavingToDisk());
            EXPECT_TRUE(store.setInt("new", 2));
        }
        // The first store is closed by now, so this one reads the value back from disk. A second
        // file set aside would mean that the fresh store was itself taken for damaged.
        PrefsStore reopened(dir.path());
        EXPECT_EQ(reopened.getInt("new"), 2);
        EXPECT_EQ(reopened.lastProblem(), "");
        EXPECT_EQ(setAsideFiles(dir.path()).size(), 1u);
    }
}

TEST(PrefsStoreDamage, LogAndSharedMemoryFilesGoAsideWithTheirStore) {
    TempDir dir;
    LogCapture log;
    // A run that ended without closing its store leaves its last commits in the log.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefsStore store(dir.path());
        store.setInt("checkpointed", 1);
        // Puts the first value into the main file; the sets that follow are then left in the log.
        store.checkpoint();
        for (int i = 0; i < 50; ++i)
            store.setInt("key" + std::to_string(i), i);
        // Leaves without running the store's destructor, so the store is never closed and its log
        // stays on disk.
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const fs::path file = dir / "prefs.sqlite";
    const std::string wal = readBytes(file.string() + "-wal");
    ASSERT_GT(wal.size(), 0u);
    std::string bytes = readBytes(file);
    // Overwrites the 16 bytes that mark a file as a SQLite database, while the log beside it stays
    // whole.
    bytes.replace(0, 16, noise(16, 4));
    writeBytes(file, bytes);

    PrefsStore store(dir.path());
    const auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0].string() + "-wal") == wal) << "the log was not kept intact";
    // Only its presence is checked, unlike the log, which must match byte for byte.
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    EXPECT_FALSE(store.hasKey("key0"));
    EXPECT_TRUE(store.setInt("k", 1));
}

// Two damaged stores met within one second must both survive: the second never overwrites the
// first.
TEST(PrefsStoreDamage, ASecondDamagedStoreDoesNotOverwriteTheFirst) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.sqlite";
    writeBytes(file, noise(4096, 5));
    { PrefsStore store(dir.path()); }
    // Replaces the fresh store that the first opening left under this name, so the second opening
    // meets damage again.
    writeBytes(file, noise(4096, 6));
    { PrefsStore store(dir.path()); }
    const auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept = {readBytes(aside[0]), readBytes(aside[1])};
    // Both lists are sorted because the directory may give the two files in either order.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = {noise(4096, 5), noise(4096, 6)};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(kept == expected) << "a damaged file was overwritten";
}

// An empty file is what SQLite makes of a store that was created and never written: it is a
// valid empty store, not damage, and stays where it is.
TEST(PrefsStoreDamage, EmptyFileIsAFreshStoreNotDamage) {
    TempDir dir;
    LogCapture log;
    writeBytes(dir / "prefs.sqlite", "");
    PrefsStore store(dir.path());
    EXPECT_EQ(store.lastProblem(), "");
    EXPECT_TRUE(setAsideFiles(dir.path()).empty());
    EXPECT_TRUE(store.setInt("k", 1));
}

// Another program's SQLite file under our name is sound as a database but useless as a store.
TEST(PrefsStoreDamage, ForeignDatabaseIsSetAsideUntouched) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The file is a valid SQLite database, so a check of its integrity would find nothing wrong;
    // only the tables inside show that it is no store.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, score INTEGER);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // Closed before the bytes are read, so that the copy is of the finished file.
    sqlite3_close(db);
    const std::string foreignBytes = readBytes(file);

    PrefsStore store(dir.path());
    const auto aside = setAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == foreignBytes) << "the foreign file was changed";
    EXPECT_TRUE(store.setInt("k", 1));
    EXPECT_EQ(store.getInt("k"), 1);
}

}  // namespace
}  // namespace px
