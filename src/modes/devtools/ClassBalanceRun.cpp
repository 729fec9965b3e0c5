/*
 * Measures how hard a range of levels is and writes the result as a table and a picture. The
 * parent process only hands out levels, collects rows and reports progress; the playing happens in
 * child processes, which send their answer back as text through a pipe. For a level, the child
 * lets the tester play several tries, in further children of its own, then runs the solver and
 * replays its solution. Rows arrive in the order the processes end and are sorted before the table
 * and the plot are written. Levels count from 0 inside and from 1 in rows, file names and output.
 */
#include "modes/devtools/ClassBalanceRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "generation/ClassTrackCollection.h"
#include "modes/devtools/ClassBalancePlot.h"
#include "modes/devtools/ClassForkedCopy.h"
#include "modes/devtools/ClassHeadlessLevel.h"
#include "modes/devtools/ClassLevelSolver.h"
#include "modes/devtools/ClassReplayCheck.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace {
using Clock = std::chrono::steady_clock;

// Runs during static initialisation and hooks the command into the configuration, so the platform
// code need not name this class. The constant exists only for that side effect.
[[maybe_unused]] const bool gRegistered = [] {
    px::AppConfig::balanceCommand() = &ClassBalanceRun::command;
    return true;
}();

// A copy of this process that writes its answer to a pipe; -1 when none started.
pid_t startChild(const std::function<std::string()>& body, int& readEnd) {
    return ClassForkedCopy::start(
        [&body](int fd) {
            // Muted in the copy alone; the parent's log goes on as before.
            px::Log::setMuted(true);
            const std::string text = body();
            return ClassForkedCopy::writeAll(fd, text.data(), text.size()) ? 0 : 1;
        },
        readEnd);
}

// Runs the body in a child and blocks until its answer is in. An empty string also stands for a
// child that could not be started, so callers must cope with an empty answer.
std::string inChild(const std::function<std::string()>& body) {
    int fd = -1;
    const pid_t pid = startChild(body, fd);
    if (pid < 0)
        return {};
    // Read to the end before waiting: a child with more to say than the pipe holds would block in
    // its write, and a parent already waiting for it would never read.
    std::string text = ClassForkedCopy::readAll(fd);
    close(fd);
    ClassForkedCopy::wait(pid);
    return text;
}

// One line of fields split by tabs, in the order decode() reads them; change both together. The
// reason comes last because it may hold spaces, and 17 digits bring a double back unchanged.
std::string encode(const ClassBalanceRun::Row& r) {
    std::ostringstream out;
    out << r.level << '\t' << r.house << '\t' << r.inScene << '\t' << r.solved << '\t' << r.replayed
        << '\t' << r.solverFixedSteps << '\t' << r.solverThrows << '\t' << r.testerWins << '\t'
        << r.testerTries << '\t' << r.testerDeaths << '\t' << std::setprecision(17) << r.wallSeconds
        << '\t' << r.why;
    return out.str();
}

bool decode(const std::string& text, ClassBalanceRun::Row& r) {
    std::istringstream in(text);
    in >> r.level >> r.house >> r.inScene >> r.solved >> r.replayed >> r.solverFixedSteps >>
        r.solverThrows >> r.testerWins >> r.testerTries >> r.testerDeaths >> r.wallSeconds;
    // Empty or cut text, as from a child that died early, fails here. The row may be partly filled
    // by then.
    if (!in)
        return false;
    // Drops the tab before the reason, which is then taken whole up to the end of the line. With
    // no reason there is nothing left to read, and that still counts as success.
    in.get();
    std::getline(in, r.why);
    return true;
}

// Beside the place and renamed into it, so a table is whole or not there.
bool writeFileWhole(const std::filesystem::path& path, const std::string& text,
                    std::string& error) {
    // In the same folder, hence on the same file system, where a rename replaces the old table in
    // one step.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        out << text;
        // Closed before the check, since a full disk may show only when the buffer is flushed.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the clean-up below, which overwrites the error code.
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// The output folder: made when it is not there; a file or anything else of that name is refused,
// never replaced. What goes in it has the program's own names only.
bool prepareFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // Does not follow links, so a symbolic link is refused too, even one that points to a folder.
    const auto status = std::filesystem::symlink_status(folder, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        error = "the output " + folder.string() + " is there and is no folder";
        return false;
    }
    std::filesystem::create_directories(folder / "solutions", ec);
    if (ec) {
        error = "cannot make the output folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The line for the terminal when a level is finished; done already counts this level.
std::string progressLine(const ClassBalanceRun::Row& r, int done, int total) {
    std::ostringstream out;
    out << "[" << done << "/" << total << "] level " << r.level;
    if (!r.inScene) {
        out << ": not in the scene";
        return out.str();
    }
    out << " (house " << r.house << "): ";
    if (r.solved)
        out << "solved in " << r.solverFixedSteps << " steps, " << r.solverThrows << " throws"
            << (r.replayed ? "" : " (its replay failed)");
    else
        out << "unsolved (" << r.why << ")";
    out << "; tester " << r.testerWins << "/" << r.testerTries << " wins, " << r.testerDeaths
        << " deaths; " << std::fixed << std::setprecision(1) << r.wallSeconds << " s";
    return out.str();
}
}  // namespace

// Takes the level as counted from 1: level 7 becomes level_007.txt. The zeros keep the files in
// level order when sorted by name, up to 999.
std::string ClassBalanceRun::solutionName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.txt", level);
    return name;
}

// Returns the house of each level, indexed from 0; an empty list means failure, with the reason in
// error. The scene is loaded in a child, so the world made for this question is gone before the
// level processes start.
std::vector<int> ClassBalanceRun::housesOfScene(const std::string& scene, std::string& error) {
    std::string text = inChild([&]() -> std::string {
        px::World world;
        try {
            world.loadSceneNow(scene);
        } catch (const std::exception& e) {
            // The leading mark tells an error from the list of numbers that a good answer holds.
            return std::string("!") + e.what();
        }
        const ClassTrackCollection* collection = world.findFirst<ClassTrackCollection>(true);
        std::ostringstream out;
        for (int i = 0; collection && i < collection->levelCount(); ++i)
            out << collection->getNumGroupByLevel(i) << ' ';
        return out.str();
    });
    std::vector<int> houses;
    if (!text.empty() && text[0] == '!') {
        error = text.substr(1);
        return houses;
    }
    std::istringstream in(text);
    for (int h; in >> h;)
        houses.push_back(h);
    if (houses.empty())
        error = "the scene " + scene + " holds no levels";
    return houses;
}

// Plays the tries one after another, each in a fresh process, so nothing carries over from one to
// the next. A try ends at its first win or when its frames run out; deaths count in won and lost
// tries alike.
ClassBalanceRun::Tries ClassBalanceRun::testerTries(const Options& options, int level) {
    Tries tries;
    for (int t = 0; t < options.tries; ++t) {
        std::string answer = inChild([&]() -> std::string {
            // Try 0 gets seed 1, try 1 seed 2, and so on: the same seeds for every level and every
            // run, which keeps the counts comparable.
            ClassHeadlessLevel run;
            std::string error;
            if (!run.open(options.scene, level, uint64_t(t) + 1, true, error))
                return "0 0";
            for (uint64_t f = 0; f < options.testerFrames && run.wins() == 0; ++f) {
                run.declineContinueOffer();
                run.frame();
            }
            return std::to_string(run.wins() > 0 ? 1 : 0) + " " + std::to_string(run.deaths());
        });
        std::istringstream in(answer);
        // The zeros matter: an empty answer leaves both as they are, and the try counts as no win
        // and no deaths.
        int won = 0, deaths = 0;
        in >> won >> deaths;
        tries.wins += won;
        tries.deaths += deaths;
    }
    return tries;
}

// Runs inside the level's own child process. The level comes in counted from 0, as the solver and
// the replay take it, while the row and the solution's file name use level + 1.
ClassBalanceRun::Row ClassBalanceRun::playLevel(const Options& options, int level, int house) {
    const Clock::time_point started = Clock::now();
    Row row;
    row.level = level + 1;
    row.house = house;
    row.inScene = true;
    row.testerTries = options.tries;
    Tries tries = testerTries(options, level);
    row.testerWins = tries.wins;
    row.testerDeaths = tries.deaths;

    ClassLevelSolver::Options solver;
    solver.scene = options.scene;
    solver.level = level;
    solver.seed = 1;
    solver.seconds = options.solverSeconds;
    const std::filesystem::path solution =
        std::filesystem::path(options.out) / "solutions" / solutionName(level + 1);
    solver.replayPath = solution.string();
    ClassLevelSolver::Result found = ClassLevelSolver::solve(solver);
    row.solved = found.solved;
    row.solverFixedSteps = found.fixedSteps;
    row.solverThrows = found.throws;
    row.why = found.why;
    if (found.solved) {
        // A solution counts only if it wins again when played back. Scene, level and seed must be
        // those the solver used, and the 60 frames beyond its own count leave room for the win to
        // arrive. If the replay fails, its reason replaces the solver's.
        ClassReplayCheck::Run again =
            ClassReplayCheck::play(options.program, options.scene, level, solver.seed,
                                   found.frames + 60, solution.string());
        row.replayed = again.won;
        if (!again.won)
            row.why = again.why;
    }
    row.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    return row;
}

// A level counts as solved only if its replay won too; otherwise its steps and throws stay blank,
// so they cannot be taken for a result. The last line holds the sums.
std::string ClassBalanceRun::csv(const std::vector<Row>& rows, double wallSeconds) {
    std::ostringstream out;
    out << "level,house,solved,solver_fixed_steps,solver_throws,tester_wins,tester_tries,"
           "tester_deaths,wall_seconds,note\n";
    int solved = 0, wins = 0, tries = 0, deaths = 0;
    for (const Row& r : rows) {
        const bool ok = r.solved && r.replayed;
        solved += ok;
        wins += r.testerWins;
        tries += r.testerTries;
        deaths += r.testerDeaths;
        std::string note = !r.inScene ? "not in the scene" : ok ? "" : r.why;
        // The fields are not quoted, so a comma in the reason would shift the columns.
        std::replace(note.begin(), note.end(), ',', ';');
        out << r.level << ',' << r.house << ',' << (ok ? "yes" : "no") << ','
            << (ok ? std::to_string(r.solverFixedSteps) : "") << ','
            << (ok ? std::to_string(r.solverThrows) : "") << ',' << r.testerWins << ','
            << r.testerTries << ',' << r.testerDeaths << ',' << std::fixed << std::setprecision(1)
            << r.wallSeconds << ',' << note << '\n';
    }
    // The empty fields keep the sums under their columns. The seconds are the run's wall time, not
    // the sum of the rows, and with several jobs can be well below it.
    out << "all,," << solved << ",,," << wins << ',' << tries << ',' << deaths << ',' << std::fixed
        << std::setprecision(1) << wallSeconds << ",the whole run\n";
    return out.str();
}

// Keeps up to jobs level processes going and starts a new one whenever one ends. It returns false
// only when the run itself could not be done or written; unsolved levels are left for command() to
// judge.
bool ClassBalanceRun::run(const Options& options, std::vector<Row>& rows, std::string& error) {
    const Clock::time_point started = Clock::now();
    const std::filesystem::path folder(options.out);
    if (!prepareFolder(folder, error))
        return false;
    std::vector<int> houses = housesOfScene(options.scene, error);
    if (houses.empty())
        return false;
    // The library may report 0 cores when it cannot tell, hence the lower bound of 1.
    const int jobs =
        options.jobs > 0 ? options.jobs : std::max(1, int(std::thread::hardware_concurrency()));
    const int total = options.last - options.first + 1;
    // Taken from the back: the last level of the range first. The later houses' towers are the
    // tallest and take the longest to solve; begun first, they do not leave the run waiting on
    // them at its end while the other cores stand idle.
    std::vector<int> pending;
    // The range is given from 1 with both ends included: 3 to 7 becomes 2 to 6 here, five levels.
    for (int level = options.first - 1; level <= options.last - 1; ++level)
        pending.push_back(level);
    std::map<pid_t, std::pair<int, int>> running;  // process -> level, pipe
    int done = 0;
    while (!pending.empty() || !running.empty()) {
        while (!pending.empty() && int(running.size()) < jobs) {
            const int level = pending.back();
            pending.pop_back();
            // Levels past the end of the scene take no process; they get a row at once, so the
            // table still covers the whole range.
            if (level >= int(houses.size())) {
                Row absent;
                absent.level = level + 1;
                rows.push_back(absent);
                std::cout << progressLine(absent, ++done, total) << std::endl;
                continue;
            }
            int fd = -1;
            const int house = houses[size_t(level)];
            pid_t pid = startChild(
                [&options, level, house] { return encode(playLevel(options, level, house)); }, fd);
            if (pid < 0) {
                error = "cannot start a process for level " + std::to_string(level + 1);
                return false;
            }
            running[pid] = {level, fd};
        }
        // Happens when the last pending levels were all absent from the scene. With no child left,
        // waitpid would fail and end a good run with an error.
        if (running.empty())
            continue;
        // The first process to end is read first; the rows are put in order at the end.
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            // A signal interrupted the wait; no process was lost, so wait again.
            if (errno == EINTR)
                continue;
            error = "lost the level processes";
            return false;
        }
        auto it = running.find(pid);
        if (it == running.end())
            continue;
        // Copied out, not referenced, because the entry is erased on the next line.
        const auto [level, fd] = it->second;
        running.erase(it);
        Row row;
        // The pipe keeps what the child wrote after it has ended, so reading here is not too late.
        // If the text is no whole row, the row is built anew, to drop whatever decode() had
        // already filled in.
        if (!decode(ClassForkedCopy::readAll(fd), row)) {
            row = Row();
            row.level = level + 1;
            row.house = houses[size_t(level)];
            row.inScene = true;
            row.why = "the level's process ended without a word";
        }
        close(fd);
        rows.push_back(row);
        std::cout << progressLine(row, ++done, total) << std::endl;
    }
    // The plot finds houses by neighbouring rows, and the table should read by level; the order of
    // finishing gives neither.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.level < b.level; });
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    if (!writeFileWhole(folder / "balance.csv", csv(rows, wall), error))
        return false;
    if (!ClassBalancePlot::write(rows, (folder / "balance.png").string(), error))
        return false;
    std::cout << "balance: " << total << " levels in " << std::fixed << std::setprecision(1) << wall
              << " s; " << (folder / "balance.csv").string() << ", "
              << (folder / "balance.png").string() << std::endl;
    return true;
}

// The result is the exit code: 0 when all went well, 1 otherwise. The table and the picture are
// written even when some levels stay unsolved.
int ClassBalanceRun::command(const px::AppConfig& config) {
    Options options;
    options.first = config.balanceFirst;
    options.last = config.balanceLast;
    options.tries = config.balanceTries;
    options.out = config.balanceOut;
    options.jobs = config.jobs;
    options.program = ClassReplayCheck::thisProgram();
    // Without a scene on the command line the default in Options stands.
    if (config.sceneGiven)
        options.scene = config.scene;
    std::vector<Row> rows;
    std::string error;
    if (!run(options, rows, error)) {
        std::cerr << "pylonix: " << error << "\n";
        return 1;
    }
    // Every level of the range solved and its solution replayed to a win, or the run failed.
    for (const Row& r : rows)
        if (!r.inScene || !r.solved || !r.replayed)
            return 1;
    return 0;
}
