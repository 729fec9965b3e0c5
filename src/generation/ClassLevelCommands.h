#pragma once

namespace px {
struct AppConfig;
}

// The program's two level modes: --check-level NAME checks a level template and says what is
// wrong; --generate NAME builds the level's tower without playing and puts it into the report.
// Both return the exit code: 0 when fine, 1 otherwise.
class ClassLevelCommands {
public:
    static int checkLevel(const px::AppConfig& config);
    static int generate(const px::AppConfig& config);
};
