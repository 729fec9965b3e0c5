#pragma once
// Collects log lines while it lives (stderr stays quiet) and puts the log back after.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Log.h"

struct LogLines {
    LogLines() {
        px::Log::setMuted(true);
        px::Log::setSink(
            [this](px::Log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogLines() {
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool contains(std::string_view part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};
