#pragma once
#include <string>

#include "platform/scene/AppConfig.h"

namespace px {

// The program: reads the command line, loads the first scene and runs frames, in a window or
// headless, then writes the report. Returns the exit code (0 fine, 1 failure, 2 bad usage).
class App {
public:
    static int main(int argc, const char* const* argv);
    static int run(const AppConfig& config);

private:
    static int runHeadless(const AppConfig& config);
    static int runWindowed(const AppConfig& config);
    static bool writeReport(const AppConfig& config, std::string& error);
};

}  // namespace px
