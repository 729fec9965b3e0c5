#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace px {
struct AppConfig;
}

// `pylonix --balance`: how hard each level is. For every level of the range the auto-play tester
// plays a number of tries, each from a fresh store, and the solver looks for a win, whose replay
// is then played again from a cold start. Levels run side by side, one process each, on the
// machine's cores. The table (balance.csv), a plot of the tester's deaths (balance.png) and the
// solutions (solutions/level_NNN.txt) go into the output folder; a line on the terminal tells
// each level as it ends.
class ClassBalanceRun {
public:
    struct Row {
        int level = 0;  // counted from 1, as the player counts
        int house = 0;
        bool inScene = false;
        bool solved = false;
        bool replayed = false;  // the solution won again in a fresh run
        uint64_t solverFixedSteps = 0;
        int solverThrows = 0;
        int testerWins = 0;
        int testerTries = 0;
        int testerDeaths = 0;
        double wallSeconds = 0.0;
        std::string why;
    };

    struct Options {
        std::string scene = "AllLevels";
        int first = 1;  // counted from 1
        int last = 100;
        int tries = 10;
        std::string out = "balance";
        int jobs = 0;  // 0: one per core
        double solverSeconds = 600.0;
        uint64_t testerFrames = 7200;  // two minutes of play for each try
        std::string program;           // the game program that replays the solutions
    };

    static int command(const px::AppConfig& config);
    // Fills rows for every level of the range; false with a message when the output cannot be
    // written.
    static bool run(const Options& options, std::vector<Row>& rows, std::string& error);

    static Row playLevel(const Options& options, int level, int house);
    static std::string csv(const std::vector<Row>& rows, double wallSeconds);
    static std::string solutionName(int level);

private:
    struct Tries {
        int wins = 0;
        int deaths = 0;
    };
    static Tries testerTries(const Options& options, int level);
    static std::vector<int> housesOfScene(const std::string& scene, std::string& error);
};
