#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/input/InputEvent.h"

namespace px {

// Reads a recorded input file one event at a time, so a replay holds one line in memory whatever
// the file holds. A line is "FRAME down|move|up X Y" or "FRAME key space|back down|up", frames
// counted from 0 and never going back; blank lines (spaces only, too) and lines starting with '#'
// are skipped. Anything else stops the reading with a message naming the file and the line.
class ReplayReader {
public:
    // Far longer than any recorded line; a longer one is not a recording.
    static constexpr size_t kMaxLineLength = 256;
    // Far more than a frame ever records (a long stall with a fast mouse gives a few thousand);
    // the events of one frame are all held at once.
    static constexpr size_t kMaxEventsPerFrame = 100000;

    // False with a message when path is not a regular file (a folder, a device or a pipe, which
    // could block or never end) or cannot be read.
    bool open(const std::string& path, std::string& error);
    // The next event. False at the end of the file, and on a bad line with error set.
    bool next(uint64_t& frame, InputEvent& event, std::string& error);

    // Parses one line; false when it is malformed.
    static bool parseLine(const std::string& line, uint64_t& frame, InputEvent& event);

private:
    // The next line without its end; false at the end of the file or when the line is too long.
    bool readLine(std::string& line, std::string& error);
    std::string where() const;

    std::string path_;
    std::ifstream in_;
    int lineNumber_ = 0;
    bool anyEvent_ = false;
    uint64_t lastFrame_ = 0;
    size_t eventsInFrame_ = 0;
};

}  // namespace px
