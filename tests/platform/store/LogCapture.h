#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Log.h"

namespace px::test {

// Collects the log lines written while it lives, keeping stderr quiet; restores both after.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    LogCapture() {
        Log::setMuted(true);
        Log::setSink([this](Log::Level level, std::string_view text) {
            m_lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        Log::setSink(nullptr);
        Log::setMuted(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The error lines whose text starts with prefix ("PrefsStore").
    std::vector<std::string> errors(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const Line& line : m_lines) {
            if (line.level == Log::Level::Error && line.text.starts_with(prefix)) {
                found.push_back(line.text);
            }
        }
        return found;
    }
    const std::vector<Line>& lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
};

}  // namespace px::test
