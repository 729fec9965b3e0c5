/*
 * Exercises a preference store kept in an SQLite file, with each opened store placed in its own
 * temporary folder. Round trips write through one PrefsStore, let it go out of scope and read
 * through a second on the same folder, so the values must come from disk and not from the first
 * store's memory. The checkpoint tests compare the main file with its "-wal" log, then open a copy
 * of the main file alone to see what it holds by itself. The rest covers where the folder is and
 * what PrefsStore::current() hands out once its store is gone.
 */
#include "platform/store/PrefsStore.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/store/ScopedEnv.h"
#include "support/TempDir.h"

namespace px {
namespace {

using test::LogCapture;
using test::ScopedEnv;
using test::TempDir;
namespace fs = std::filesystem;

// The error_code overload reports failure without throwing, and its return value is then a huge
// number, so failure is mapped to 0. A missing log therefore counts as an empty one, and the
// checks for a size of 0 hold whether SQLite truncates the "-wal" file or removes it.
std::uintmax_t sizeOrZero(const fs::path& file) {
    std::error_code ignored;
    auto size = fs::file_size(file, ignored);
    return ignored ? 0 : size;
}

TEST(PrefsStoreValues, IntsRoundTripInTheRunAndAfterReopening) {
    TempDir dir;
    LogCapture log;
    const std::vector<int> values = {0, 1, -1, 42, INT_MAX, INT_MIN};
    {
        PrefsStore store(dir.path());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_TRUE(store.setInt("int" + std::to_string(i), values[i]));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The default 7 is not among the values, so a failed read cannot pass for a stored
            // one.
            EXPECT_EQ(store.getInt("int" + std::to_string(i), 7), values[i]) << i;
        }
    }
    PrefsStore reopened(dir.path());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(reopened.getInt("int" + std::to_string(i)), values[i]) << i;
    }
    EXPECT_EQ(reopened.lastProblem(), "");
}

TEST(PrefsStoreValues, FloatsRoundTripBitForBit) {
    TempDir dir;
    LogCapture log;
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> values = {
        0.0f, -0.0f, 0.1f, -3.75f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
        inf,  -inf};
    {
        PrefsStore store(dir.path());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_TRUE(store.setFloat("float" + std::to_string(i), values[i]));
        }
    }
    PrefsStore reopened(dir.path());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float read = reopened.getFloat("float" + std::to_string(i), 99.0f);
        EXPECT_EQ(read, values[i]) << i;
        // 0.0f and -0.0f compare equal, so a lost sign would slip past the check above; this one
        // catches it.
        EXPECT_EQ(std::signbit(read), std::signbit(values[i])) << i;
    }
    // SQLite keeps NaN as no value: it reads back as the default, never as garbage.
    reopened.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(reopened.getFloat("nan", 2.5f), 2.5f);
}

TEST(PrefsStoreValues, StringsRoundTripByteForByte) {
    TempDir dir;
    LogCapture log;
    // The length 10 keeps the bytes after the nul, where a plain literal would end after "nul".
    // The quote and semicolon would break a statement built by joining text, the \xff\xfe bytes
    // cannot be decoded as UTF-8, and the last entry is 1,048,576 bytes long.
    const std::vector<std::string> values = {
        "",
        "plain",
        "Привет, мир",
        std::string("nul\0inside", 10),
        "'); DROP TABLE prefs; --",
        "\xff\xfe not UTF-8",
        std::string(1 << 20, 'x'),
    };
    {
        PrefsStore store(dir.path());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_TRUE(store.setString("text" + std::to_string(i), values[i]));
        }
    }
    PrefsStore reopened(dir.path());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // "default" differs from every stored value, the empty string included, so a stored "" is
        // told apart from an absent key.
        EXPECT_EQ(reopened.getString("text" + std::to_string(i), "default"), values[i]) << i;
    }
}

// Keys are compared as exact byte strings: none of these may reach another one's value.
TEST(PrefsStoreValues, KeysThatDifferInAnyByteAreDistinct) {
    TempDir dir;
    LogCapture log;
    const std::vector<std::string> keys = {
        "",        "KEY",
        "key",     "key ",
        " key",    std::string("key\0a", 5),
        "ключ",    "key'; DELETE FROM prefs; --",
        "key%_*?", std::string(4000, 'k'),
    };
    {
        PrefsStore store(dir.path());
        for (std::size_t i = 0; i < keys.size(); ++i)
            store.setInt(keys[i], int(i) + 100);
    }
    PrefsStore reopened(dir.path());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(reopened.hasKey(keys[i])) << i;
        // The values run from 100 to 109, all different and none of them 0, so both a mix-up
        // between two keys and a fall back to the default would show.
        EXPECT_EQ(reopened.getInt(keys[i]), int(i) + 100) << i;
    }
    // Never set, and different from the stored "key\0a" only after the nul. Were keys cut at the
    // nul, this lookup would find "key" and return true.
    EXPECT_FALSE(reopened.hasKey(std::string("key\0b", 5)));
}

TEST(PrefsStoreValues, AbsentKeysReadTheirDefaults) {
    TempDir dir;
    LogCapture log;
    PrefsStore store(dir.path());
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("absent", -5), -5);
    EXPECT_EQ(store.getFloat("absent"), 0.0f);
    EXPECT_EQ(store.getFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
    // Checked after the reads on purpose: asking with a default must not create the key.
    EXPECT_FALSE(store.hasKey("absent"));
}

// A key holds one value of one type; a read of another type gives that read's default.
TEST(PrefsStoreValues, ReadingAnotherTypeGivesTheDefault) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> set;
        // Runs twice for each case, on the store that did the set and on a reopened one, so it
        // must only read. Its default differs from what a conversion would give: 3 read as a float
        // expects -1, not 3, and "12" read as an int expects -1, not the 12 that SQLite would
        // convert it to if asked for an integer.
        std::function<bool(const PrefsStore&)> readsDefault;
    };
    const std::vector<Case> cases = {
        {"int read as float", [](PrefsStore& s) { s.setInt("k", 3); },
         [](const PrefsStore& s) { return s.getFloat("k", -1.0f) == -1.0f; }},
        {"int read as string", [](PrefsStore& s) { s.setInt("k", 3); },
         [](const PrefsStore& s) { return s.getString("k", "d") == "d"; }},
        {"float read as int", [](PrefsStore& s) { s.setFloat("k", 3.0f); },
         [](const PrefsStore& s) { return s.getInt("k", -1) == -1; }},
        {"float read as string", [](PrefsStore& s) { s.setFloat("k", 3.0f); },
         [](const PrefsStore& s) { return s.getString("k", "d") == "d"; }},
        {"digits read as int", [](PrefsStore& s) { s.setString("k", "12"); },
         [](const PrefsStore& s) { return s.getInt("k", -1) == -1; }},
        {"digits read as float", [](PrefsStore& s) { s.setString("k", "1.5"); },
         [](const PrefsStore& s) { return s.getFloat("k", -1.0f) == -1.0f; }},
        {"int replaced by string", [](PrefsStore& s) { s.setInt("k", 3), s.setString("k", "x"); },
         [](const PrefsStore& s) { return s.getInt("k", -1) == -1 && s.getString("k") == "x"; }},
    };
    for (const Case& c : cases) {
        // All cases use the key "k", so each needs a fresh folder to keep an earlier value out.
        TempDir dir;
        LogCapture log;
        {
            PrefsStore store(dir.path());
            c.set(store);
            EXPECT_TRUE(c.readsDefault(store)) << c.name;
        }
        PrefsStore reopened(dir.path());
        EXPECT_TRUE(c.readsDefault(reopened)) << c.name << " (after reopening)";
    }
}

TEST(PrefsStoreValues, DeleteAllLeavesEveryKeyAtItsDefaultForGood) {
    TempDir dir;
    LogCapture log;
    {
        PrefsStore store(dir.path());
        store.setInt("a", 1);
        store.setFloat("b", 2.0f);
        store.setString("c", "3");
        EXPECT_TRUE(store.deleteAll());
        EXPECT_FALSE(store.hasKey("a"));
        // Set after the clearing and checked after reopening: deleteAll() must stay in effect on
        // disk without taking later values with it.
        store.setInt("after", 4);
    }
    PrefsStore reopened(dir.path());
    EXPECT_FALSE(reopened.hasKey("a"));
    EXPECT_FALSE(reopened.hasKey("b"));
    EXPECT_FALSE(reopened.hasKey("c"));
    EXPECT_EQ(reopened.getInt("after"), 4);
}

// Sets only append to the log; the main file changes only when the game checkpoints, and then it
// alone holds every value.
TEST(PrefsStoreCheckpoint, SetsStayInTheLogUntilCheckpoint) {
    TempDir dir;
    TempDir copy;
    LogCapture log;
    PrefsStore store(dir.path());
    const fs::path file = store.filePath();
    // Opening may already write to the main file, so the test compares with this size and not with
    // 0.
    const auto mainSizeAtOpen = sizeOrZero(file);
    // SQLite's automatic checkpoint would have run after 1000 pages of log.
    for (int i = 0; i < 1500; ++i)
        ASSERT_TRUE(store.setInt("key" + std::to_string(i % 300), i));
    EXPECT_EQ(sizeOrZero(file), mainSizeAtOpen);
    // With pages of 4096 bytes this is more than 1000 pages, which shows that the log really went
    // past the point where an automatic checkpoint would have run.
    EXPECT_GT(sizeOrZero(file.string() + "-wal"), 1000u * 4096u);

    EXPECT_TRUE(store.checkpoint());
    EXPECT_EQ(sizeOrZero(file.string() + "-wal"), 0u);
    // Only the main file is copied, without its log, so whatever the second store reads must have
    // been moved there by checkpoint().
    fs::copy_file(file, copy / std::string(PrefsStore::kFileName));
    PrefsStore mainFileOnly(copy.path());
    // The loop writes i to key (i % 300), so each key keeps its last write: 1499 % 300 = 299
    // leaves 1499 in key299, and 1200 % 300 = 0 leaves 1200 in key0.
    EXPECT_EQ(mainFileOnly.getInt("key299"), 1499);
    EXPECT_EQ(mainFileOnly.getInt("key0"), 1200);
}

TEST(PrefsStoreCheckpoint, ClosingLeavesEverythingInTheMainFile) {
    TempDir dir;
    TempDir copy;
    LogCapture log;
    fs::path file;
    {
        PrefsStore store(dir.path());
        file = store.filePath();
        store.setString("name", "hero");
    }
    // The store's destructor has run by now, without any call to checkpoint(), so closing alone
    // has to empty the log.
    EXPECT_EQ(sizeOrZero(file.string() + "-wal"), 0u);
    fs::copy_file(file, copy / std::string(PrefsStore::kFileName));
    PrefsStore mainFileOnly(copy.path());
    EXPECT_EQ(mainFileOnly.getString("name"), "hero");
}

TEST(PrefsStoreLocation, DataFolderFollowsTheXdgRules) {
    // With HOME unset too, the expected folder comes from the account database, so it is looked up
    // here and not written into the table. Copied to a string because getpwuid() returns storage
    // that later calls may overwrite.
    const std::string accountHome = getpwuid(getuid())->pw_dir;
    struct Case {
        const char* name;
        // nullopt removes the variable while "" sets it to empty; the two are separate cases that
        // must lead to the same folder.
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME set", "/data/xdg", "/home/u", "/data/xdg/pylonix"},
        {"XDG_DATA_HOME empty", "", "/home/u", "/home/u/.local/share/pylonix"},
        {"XDG_DATA_HOME relative is ignored", "rel/dir", "/home/u", "/home/u/.local/share/pylonix"},
        {"XDG_DATA_HOME unset", std::nullopt, "/home/u", "/home/u/.local/share/pylonix"},
        {"no HOME either", std::nullopt, std::nullopt,
         fs::path(accountHome) / ".local/share/pylonix"},
    };
    for (const Case& c : cases) {
        // Both variables get their old values back at the end of each turn, so no case sees the
        // settings of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(PrefsStore::defaultDataDir(), c.expected) << c.name;
    }
}

TEST(PrefsStoreLocation, MissingFoldersAreCreated) {
    TempDir dir;
    LogCapture log;
    PrefsStore store(dir / "a/b/pylonix");
    EXPECT_TRUE(store.setInt("k", 1));
    EXPECT_EQ(store.filePath(), dir / "a/b/pylonix/prefs.sqlite");
    EXPECT_TRUE(fs::exists(store.filePath()));
    // A store that had failed to make its folders could still answer reads from memory; this shows
    // that the file is really in use.
    EXPECT_TRUE(store.isSavingToDisk());
}

TEST(PrefsStoreCurrent, IsTheStoreSetUntilThatStoreGoes) {
    TempDir dir;
    LogCapture log;
    // Held by pointer so that the test can end the store's life at a chosen point while it is
    // still the current one.
    auto store = std::make_unique<PrefsStore>(dir.path());
    PrefsStore::setCurrent(store.get());
    EXPECT_EQ(&PrefsStore::current(), store.get());
    store.reset();
    // No dangling store: a memory stand-in that says progress is not saved.
    PrefsStore& standIn = PrefsStore::current();
    EXPECT_FALSE(standIn.isSavingToDisk());
    EXPECT_NE(standIn.lastProblem(), "");
    EXPECT_FALSE(standIn.setInt("k", 5));
    EXPECT_EQ(standIn.getInt("k"), 5);
    standIn.deleteAll();
}

}  // namespace
}  // namespace px
