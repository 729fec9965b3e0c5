#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/ScopedFileSizeLimit.h"
#include "support/TempDir.h"

namespace px {
namespace {

using test::LogCapture;
using test::ScopedFileSizeLimit;
using test::TempDir;
namespace fs = std::filesystem;

// The unprivileged account a root test run drops to, so that folder permissions bind it.
constexpr uid_t kNobody = 65534;
constexpr int kChildCannotTest = 77;

// Progress from an earlier run, written while the disk still took writes.
void writeEarlierProgress(const fs::path& dir) {
    PrefsStore store(dir);
    store.setInt("level", 12);
    store.setString("name", "hero");
}

// What a player must see on a disk that takes no writes: play goes on, values set now read back,
// the progress already saved reads as before, and one message says what is going on.
void expectPlayGoesOn(PrefsStore& store, const LogCapture& log, bool hadEarlierProgress) {
    if (hadEarlierProgress) {
        EXPECT_EQ(store.getInt("level"), 12);
        EXPECT_EQ(store.getString("name"), "hero");
    }
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(store.setInt("count", i));
    EXPECT_EQ(store.getInt("count"), 99);
    EXPECT_FALSE(store.setString("name", "new hero"));
    EXPECT_EQ(store.getString("name"), "new hero");
    EXPECT_FALSE(store.setFloat("volume", 0.5f));
    EXPECT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_FALSE(store.checkpoint());
    EXPECT_FALSE(store.isSavingToDisk());
    EXPECT_NE(store.lastProblem().find("cannot be saved"), std::string::npos)
        << store.lastProblem();
    EXPECT_EQ(log.errors("PrefsStore").size(), 1u);
}

// Once the disk takes writes again the file holds exactly the earlier progress, undamaged.
void expectEarlierProgressIntact(const fs::path& dir) {
    PrefsStore store(dir);
    EXPECT_EQ(store.lastProblem(), "");
    EXPECT_EQ(store.getInt("level"), 12);
    EXPECT_EQ(store.getString("name"), "hero");
    EXPECT_FALSE(store.hasKey("count"));
}

bool canCreateFileIn(const fs::path& dir) {
    const fs::path probe = dir / "probe";
    int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Root writes through any permission bits, so a root run plays the player as "nobody".
bool dropRootIfNeeded() {
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

void giveToNobodyIfRoot(const fs::path& dir) {
    if (geteuid() != 0)
        return;
    EXPECT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    }
}

// The store opens on a folder (and a file in it) that the player may read but not write.
TEST(PrefsStoreUnwritable, ReadOnlyFolderKeepsPlayGoing) {
    TempDir root;
    const fs::path dir = root / "pylonix";
    {
        LogCapture quiet;
        writeEarlierProgress(dir);
    }
    ::chmod(root.path().c_str(), 0755);
    giveToNobodyIfRoot(dir);
    ::chmod(dir.c_str(), 0555);

    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!dropRootIfNeeded() || canCreateFileIn(dir))
            _exit(kChildCannotTest);
        {
            LogCapture log;
            PrefsStore store(dir);
            expectPlayGoesOn(store, log, true);
        }
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ::chmod(dir.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kChildCannotTest) {
        GTEST_SKIP() << "cannot make a folder read-only for this process (running as root "
                        "without the right to switch to an unprivileged user)";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks that failed in the child are printed above";
    LogCapture quiet;
    expectEarlierProgressIntact(dir);
}

TEST(PrefsStoreUnwritable, FolderThatCannotBeCreatedKeepsPlayGoing) {
    TempDir root;
    std::ofstream(root / "file") << "a file where a folder should be";
    LogCapture log;
    PrefsStore store(root / "file/pylonix");
    expectPlayGoesOn(store, log, false);
    EXPECT_FALSE(store.hasKey("level"));
}

// The disk fills up while the game runs: the write that fails is the first to notice.
TEST(PrefsStoreUnwritable, DiskFullWhilePlayingKeepsPlayGoing) {
    TempDir dir;
    {
        LogCapture quiet;
        writeEarlierProgress(dir.path());
    }
    {
        LogCapture log;
        PrefsStore store(dir.path());
        ASSERT_TRUE(store.isSavingToDisk());
        ScopedFileSizeLimit full(1);
        ASSERT_TRUE(full.active());
        expectPlayGoesOn(store, log, true);
    }
    LogCapture quiet;
    expectEarlierProgressIntact(dir.path());
}

// The disk is already full when the game starts.
TEST(PrefsStoreUnwritable, DiskFullAtStartKeepsPlayGoing) {
    TempDir dir;
    {
        LogCapture quiet;
        writeEarlierProgress(dir.path());
    }
    {
        LogCapture log;
        ScopedFileSizeLimit full(1);
        ASSERT_TRUE(full.active());
        PrefsStore store(dir.path());
        expectPlayGoesOn(store, log, true);
    }
    LogCapture quiet;
    expectEarlierProgressIntact(dir.path());
}

}  // namespace
}  // namespace px
