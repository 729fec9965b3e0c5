#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDir.h"

namespace px {
namespace {

using test::LogCapture;
using test::TempDir;
namespace fs = std::filesystem;

// Writes cycle over this many keys, so that the stream both adds and overwrites values; even keys
// hold ints, odd keys strings.
constexpr int kKeys = 40;
constexpr int kRounds = 200;
constexpr int kMaxLifeMicros = 8000;
constexpr unsigned kSeed = 20240611;

int keyIndex(std::int64_t seq) {
    return int(seq % kKeys);
}

// The sequence number, padded to a length that varies from write to write, so that rows grow,
// shrink and move between pages and a single set often rewrites several pages.
std::string textFor(std::int64_t seq) {
    return std::to_string(seq) + " " + std::string(std::size_t(seq * 37 % 3000), 'p');
}

std::string keyName(int index) {
    return (index % 2 == 0 ? "int-" : "text-") + std::to_string(index);
}

// The child: writes an endless stream of numbered values and reports each number through the
// pipe once its set has returned. Every 97 writes it checkpoints, so that kills also land there.
[[noreturn]] void writeUntilKilled(const fs::path& dir, int pipeOut, std::int64_t firstSeq) {
    Log::setMuted(true);
    PrefsStore store(dir);
    if (!store.isSavingToDisk())
        _exit(3);
    for (std::int64_t seq = firstSeq;; ++seq) {
        const int index = keyIndex(seq);
        const bool saved = index % 2 == 0 ? store.setInt(keyName(index), int(seq))
                                          : store.setString(keyName(index), textFor(seq));
        if (!saved)
            _exit(4);
        if (write(pipeOut, &seq, sizeof seq) != sizeof seq)
            _exit(5);
        if (seq % 97 == 0)
            store.checkpoint();
    }
}

std::vector<std::int64_t> readReports(int pipeIn) {
    std::vector<std::int64_t> reports;
    std::int64_t seq = 0;
    while (read(pipeIn, &seq, sizeof seq) == sizeof seq)
        reports.push_back(seq);
    return reports;
}

// The value the store holds for a key, as a sequence number: -1 when absent, -3 when the text is
// not what the write of its number stored.
std::int64_t storedSeq(const PrefsStore& store, int index) {
    const std::string key = keyName(index);
    if (!store.hasKey(key))
        return -1;
    if (index % 2 == 0)
        return store.getInt(key, -2);
    const std::string text = store.getString(key, "-2");
    const std::int64_t seq = std::stoll(text);
    return text == textFor(seq) ? seq : -3;
}

// A writer killed with SIGKILL at random moments, over and over: every write it saw return is
// in the store afterwards, and the store always passes its integrity check on the next open.
TEST(PrefsStoreKill, EveryReturnedWriteSurvivesSigkill) {
    TempDir dir;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> lifeMicros(0, kMaxLifeMicros);
    std::vector<std::int64_t> lastSaved(kKeys, -1);
    std::int64_t nextSeq = 0;
    std::size_t totalReported = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(kSeed));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(dir.path(), fds[1], nextSeq);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(lifeMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        const std::vector<std::int64_t> reports = readReports(fds[0]);
        close(fds[0]);
        for (std::int64_t seq : reports)
            lastSaved[keyIndex(seq)] = seq;
        totalReported += reports.size();
        // The write in flight when the kill came may or may not have been committed.
        const std::int64_t inFlight = reports.empty() ? nextSeq : reports.back() + 1;
        nextSeq = inFlight;

        LogCapture log;
        PrefsStore store(dir.path());
        ASSERT_EQ(store.lastProblem(), "");
        ASSERT_TRUE(store.isSavingToDisk());
        for (int index = 0; index < kKeys; ++index) {
            const std::int64_t stored = storedSeq(store, index);
            const bool inFlightHere = keyIndex(inFlight) == index && stored == inFlight;
            ASSERT_TRUE(stored == lastSaved[index] || inFlightHere)
                << keyName(index) << " holds " << stored << ", last returned write "
                << lastSaved[index];
        }
    }
    EXPECT_GT(totalReported, std::size_t(kRounds)) << "the writer hardly ever got to write";
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}

}  // namespace
}  // namespace px
