// Record and replay files: what a replay refuses, and that what it accepts plays frame for frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "support/TempDir.h"

namespace px {
namespace {

using test::TempDir;

// Starts a replay that must be refused, in a world of its own, and returns the reason. The checks
// are EXPECTs, so the text still reaches the caller if one fails.
std::string replayError(const std::string& path) {
    World world;
    std::string error;
    EXPECT_FALSE(world.system<Input>()->startReplay(path, error)) << path;
    EXPECT_FALSE(world.system<Input>()->replaying());
    return error;
}

TEST(Replay, BadFilesAreRefusedWithTheLineAndWhy) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"a negative frame", "0 down 1 1\n-3 up 1 1\n", ":2: the frame is negative"},
        {"frames out of order", "5 down 1 1\n\n4 up 1 1\n", ":3: frame 4 comes after frame 5"},
        {"a frame beyond any count", "99999999999999999999 down 1 1\n", ":1: expected"},
        {"a line without end", std::string(1 << 20, '7'), ":1: the line is longer than 256"},
        {"a long line after good ones",
         "1 up 2 2\n# fine\n1 key space down" + std::string(300, ' ') + "\n",
         ":3: the line is longer than 256"},
        {"a position beyond a float", "1 move 1e39 2\n", ":1: expected"},
        {"an unknown key", "1 key tab down\n", ":1: expected"},
        {"a word too many", "1 up 2 2 2\n", ":1: expected"},
        {"binary bytes", std::string("\x01\x00\xff\n", 4), ":1: expected"},
        {"too many events in one frame",
         [] {
             std::string text;
             for (size_t i = 0; i <= ReplayReader::kMaxEventsPerFrame; ++i)
                 text += "8 move 1 1\n";
             return text;
         }(),
         ":100001: more than 100000 events in frame 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::ofstream(dir / "replay.txt", std::ios::binary) << c.text;
        std::string error = replayError((dir / "replay.txt").string());
        EXPECT_NE(error.find((dir / "replay.txt").string() + c.message), std::string::npos)
            << error;
    }
}

// A folder never ends and a pipe or a device may block or never end: none is read.
TEST(Replay, WhatIsNoRegularFileIsRefusedWithoutReadingIt) {
    TempDir dir;
    // Opening a pipe for reading normally blocks until a writer comes. Nobody writes to this one,
    // so a replay that simply opened it could hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (std::string path :
         {dir.path().string(), (dir / "pipe").string(), std::string("/dev/zero")})
        EXPECT_NE(replayError(path).find(path + " is not a regular file"), std::string::npos);
    EXPECT_NE(replayError((dir / "missing").string()).find("cannot read the replay file"),
              std::string::npos);
}

TEST(Replay, AcceptedLinesPlayOnTheirFrames) {
    TempDir dir;
    // Mixes in what a reader has to tolerate: comments, an indented comment, lines of only blanks
    // or a tab, a CRLF ending and a last line without a newline.
    std::ofstream(dir / "replay.txt") << "# taps\n   \n\t\n1 down 10 20\n1 move 11 21\n  # later\n"
                                         "3 up 11 21\r\n3 key space down\n7 key space up";
    World world;
    Input* input = world.system<Input>();
    std::string error;
    ASSERT_TRUE(input->startReplay((dir / "replay.txt").string(), error)) << error;
    std::vector<std::string> played;
    for (int i = 0; i < 10; ++i) {
        world.frame(1.0f / 60.0f);
        // The counter has already moved on when frame() returns, so the frame just played is
        // frameCount() - 1.
        for (const InputEvent& e : input->frameEvents())
            played.push_back(Input::formatLine(world.frameCount() - 1, e));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"1 down 10 20", "1 move 11 21", "3 up 11 21",
                                                "3 key space down", "7 key space up"}));
}

// A recording that could not be written to its end says so when it ends.
TEST(Recording, AFullDiskOrAClosedPipeFailsTheRecording) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);  // the reader has gone
    // Writing to a pipe without a reader raises SIGPIPE, which ends the program by default. When
    // it is ignored, the write fails with an error that the recording can report.
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    // /dev/full can be opened but fails every write as if the disk were full; /dev/fd/N reaches
    // the pipe's write end. So starting succeeds and the failure shows only at the end.
    for (std::string path : {std::string("/dev/full"), "/dev/fd/" + std::to_string(ends[1])}) {
        SCOPED_TRACE(path);
        World world;
        Input* input = world.system<Input>();
        std::string error;
        ASSERT_TRUE(input->startRecording(path, error)) << error;
        input->queue({InputEvent::Kind::Down, 1, 2});
        world.frame(1.0f / 60.0f);
        EXPECT_FALSE(input->finishRecording(error));
        EXPECT_NE(error.find("cannot write the record file " + path), std::string::npos) << error;
    }
    std::signal(SIGPIPE, oldHandler);
    ::close(ends[1]);
}

}  // namespace
}  // namespace px
