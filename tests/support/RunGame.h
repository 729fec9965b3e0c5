#pragma once
// Runs the game program from a test, the way a player or CI would, and reads what it wrote.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

struct GameRun {
    int code;
    std::string output;  // stdout and stderr together
};

// The arguments are fixed strings of the tests themselves (no outside input reaches the shell).
// An environment setting ("NAME=value ") may go in front.
inline GameRun runGame(const std::string& args, const std::string& environment = "") {
    const char* bin = std::getenv("PYLONIX_BIN");
    std::string command =
        environment + std::string(bin ? bin : PX_TEST_BINARY_DIR "/pylonix") + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        output.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testsupport
