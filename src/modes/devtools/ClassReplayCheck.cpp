/*
 * Runs the game program as a child process on a replay file and judges the run by the JSON report
 * it leaves. play makes a scratch folder, starts the child with its output discarded, waits for
 * it, then reads event and death counts from the report. A failure on the way returns a Run with
 * won still false and the reason in why, and the folder goes when play returns.
 */
#include "modes/devtools/ClassReplayCheck.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/ClassEventsName.h"

extern char** environ;

namespace {
// A folder of its own for the run's report, removed with everything in it.
class ScratchFolder {
public:
    // mkdtemp writes the real name over the X characters, so it needs a writable, null-terminated
    // copy of the pattern. If it fails, path_ stays empty, which play checks before going on.
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pylonix-replay-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()))
            path_ = name.data();
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The program's arguments go to it as they are, through no shell.
int runQuietly(const std::string& program, const std::vector<std::string>& args) {
    // argv holds pointers into program and args, not copies; both outlive the call, because it
    // waits for the child. The closing null marks the end of the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, so any nonzero value means that there is no
    // child to wait for.
    if (failed != 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait with EINTR; waiting again avoids reading a status that was
    // never filled in.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit code is passed on as it is, while a child ended by a signal gives -1, the same as
    // one that never started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

uint64_t count(const nlohmann::json& events, const std::string& name) {
    return events.is_object() ? events.value(name, uint64_t(0)) : 0;
}
}  // namespace

// The very file this process runs, even when a rebuild has put another in its place meanwhile:
// a solution is checked by the program that found it.
std::string ClassReplayCheck::thisProgram() {
    // The link is followed by the process that opens it. A spawned child is still this program
    // until it executes the new image, so it reaches the same file.
    return "/proc/self/exe";
}

ClassReplayCheck::Run ClassReplayCheck::play(const std::string& program, const std::string& scene,
                                             int level, uint64_t seed, uint64_t frames,
                                             const std::string& replay) {
    Run run;
    ScratchFolder folder;
    if (folder.path().empty()) {
        run.why = "no scratch folder for the report";
        return run;
    }
    const std::string report = (folder.path() / "report.json").string();
    // The level is counted from 0 here and from 1 on the command line: level 0 is passed as "1".
    const int code =
        runQuietly(program, {"--headless", "--scene", scene, "--level", std::to_string(level + 1),
                             "--seed", std::to_string(seed), "--frames", std::to_string(frames),
                             "--replay", replay, "--report", report});
    if (code != 0) {
        run.why = "the replay run ended with " + std::to_string(code);
        return run;
    }
    std::ifstream in(report);
    // With exceptions turned off, a missing or broken report comes back as a discarded value,
    // which the next check catches.
    nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
    if (r.is_discarded() || !r.is_object()) {
        run.why = "the replay run wrote no report";
        return run;
    }
    // Indexing a key that is not there yields null, so count must accept something other than an
    // object and answer 0.
    const nlohmann::json& events = r["events"];
    run.wins = count(events, ClassEventsName::HERO_TOUCH_JUMPER) +
               count(events, ClassEventsName::HOUSE_WIN);
    const nlohmann::json& deaths = r["deaths"];
    run.deaths = deaths.is_object() ? deaths.value("count", uint64_t(0)) : 0;
    const nlohmann::json& levelNow = r["curLevel"];
    run.levelAtEnd = levelNow.is_number_integer() ? levelNow.get<int>() : -1;
    // One death spoils the run even if it also won: 1 win and 1 death give won = false.
    run.won = run.wins > 0 && run.deaths == 0;
    if (!run.won)
        run.why = "the replay won " + std::to_string(run.wins) + " and died " +
                  std::to_string(run.deaths) + " times";
    return run;
}
