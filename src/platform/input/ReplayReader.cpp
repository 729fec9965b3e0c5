/*
 * Turns the text of a recording into checked input events, one per call of next. next pulls lines
 * through readLine, skips blanks and comments, lets parseLine judge the line by itself, then
 * checks frame order and the number of events per frame against the lines before. Those counters
 * and the line number run on from construction and open does not reset them, so each pass over a
 * file needs its own reader.
 */
#include "platform/input/ReplayReader.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <sstream>

namespace px {
namespace {
// An empty line counts as blank. The cast matters because isspace is undefined for negative char
// values.
bool isBlank(const std::string& line) {
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool isComment(const std::string& line) {
    // Leading blanks are allowed, so "  # note" is a comment too.
    size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] == '#';
}

// A frame is written in digits only: stream extraction would read "-1" as the largest number.
bool readFrame(std::istream& in, uint64_t& frame) {
    std::string word;
    // Nineteen digits reach at most 9999999999999999999, which fits in 64 bits, so stoull cannot
    // overflow. Longer words are refused even when leading zeros make them long.
    if (!(in >> word) || word.size() > 19 ||
        word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    frame = std::stoull(word);
    return true;
}
}  // namespace

bool ReplayReader::open(const std::string& path, std::string& error) {
    path_ = path;
    // Looked at before opening: opening a pipe waits for a writer, and a device may never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot read the replay file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "the replay file " + path + " is not a regular file";
        return false;
    }
    // Binary mode leaves a '\r' before the newline in the line; parsing then skips it as white
    // space.
    in_.open(path, std::ios::binary);
    if (!in_) {
        error = "cannot read the replay file " + path;
        return false;
    }
    return true;
}

std::string ReplayReader::where() const {
    return path_ + ":" + std::to_string(lineNumber_) + ": ";
}

// Takes characters straight from the buffer, so an overlong line is given up at the limit instead
// of being gathered whole first.
bool ReplayReader::readLine(std::string& line, std::string& error) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    int c = buffer->sbumpc();
    // Only an end met before any character means no more lines; an empty line returns true, and so
    // does a last line without a newline.
    if (c == std::char_traits<char>::eof())
        return false;
    ++lineNumber_;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer->sbumpc()) {
        // 256 characters pass; a 257th before the newline is an error.
        if (line.size() == kMaxLineLength) {
            error = where() + "the line is longer than " + std::to_string(kMaxLineLength) +
                    " characters";
            return false;
        }
        line += char(c);
    }
    return true;
}

bool ReplayReader::next(uint64_t& frame, InputEvent& event, std::string& error) {
    // Callers rely on this: false with an empty error means the end of the file.
    error.clear();
    std::string line;
    while (readLine(line, error)) {
        if (isBlank(line) || isComment(line))
            continue;
        // parseLine would refuse "-1 down 3 4" as well; testing first gives a message that names
        // the cause.
        if (line.find_first_not_of(" \t") != std::string::npos &&
            line[line.find_first_not_of(" \t")] == '-') {
            error = where() + "the frame is negative: \"" + line + "\"";
            return false;
        }
        if (!parseLine(line, frame, event)) {
            error = where() + "expected \"FRAME down|move|up X Y\" or " +
                    "\"FRAME key space|back|enter|up|shift down|up\", got \"" + line + "\"";
            return false;
        }
        // Equal frames are fine: 5, 5, 9 pass, and a 7 after them is refused.
        if (anyEvent_ && frame < lastFrame_) {
            error = where() + "frame " + std::to_string(frame) + " comes after frame " +
                    std::to_string(lastFrame_) + ": frames must not go back";
            return false;
        }
        // Frames 4, 4, 6 give the counts 1, 2, 1.
        eventsInFrame_ = anyEvent_ && frame == lastFrame_ ? eventsInFrame_ + 1 : 1;
        if (eventsInFrame_ > kMaxEventsPerFrame) {
            error = where() + "more than " + std::to_string(kMaxEventsPerFrame) +
                    " events in frame " + std::to_string(frame);
            return false;
        }
        anyEvent_ = true;
        lastFrame_ = frame;
        return true;
    }
    if (error.empty() && in_.bad())
        error = path_ + ": cannot be read to its end";
    return false;
}

bool ReplayReader::parseLine(const std::string& line, uint64_t& frame, InputEvent& e) {
    std::istringstream in(line);
    std::string word;
    if (!readFrame(in, frame) || !(in >> word))
        return false;
    // Clears what a reused event held before, such as an old key name. After a false return, frame
    // and e may be partly filled.
    e = {};
    if (word == "down" || word == "move" || word == "up") {
        e.kind = word == "down" ? InputEvent::Kind::Down
                                : (word == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up);
        if (!(in >> e.x >> e.y))
            return false;
    } else if (word == "key") {
        std::string state;
        if (!(in >> e.key >> state))
            return false;
        if (!InputEvent::isKnownKey(e.key))
            return false;
        if (state != "down" && state != "up")
            return false;
        e.kind = InputEvent::Kind::Key;
        e.pressed = state == "down";
    } else {
        return false;
    }
    // Anything after the last expected word makes the line malformed, so "3 up 1 2 9" is refused.
    std::string extra;
    return !(in >> extra);
}

}  // namespace px
