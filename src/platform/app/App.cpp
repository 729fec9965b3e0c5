#include "platform/app/App.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "platform/app/RunPerf.h"
#include "platform/audio/AudioEngine.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/input/Input.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/AssetRoots.h"
#include "platform/scene/Display.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"

namespace px {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr const char* kSavedDataNotice = "templates/ui/savedDataNotice";

// What one run did, for the report.
struct RunFacts {
    std::string scene;
    std::vector<std::string> scenesLoaded;
    uint64_t frames = 0;
    uint64_t fixedSteps = 0;
    uint64_t seed = 0;
};
RunFacts gFacts;

[[maybe_unused]] const bool gRunSection = [] {
    Report::addSection("run", [](ReportValue& r) {
        r["scene"] = gFacts.scene;
        ReportValue::Array loaded;
        for (const std::string& name : gFacts.scenesLoaded)
            loaded.emplace_back(name);
        r["scenesLoaded"] = std::move(loaded);
        r["frames"] = gFacts.frames;
        r["fixedSteps"] = gFacts.fixedSteps;
        r["seed"] = gFacts.seed;
        r["assets"] = AssetRoots::source().string();
    });
    return true;
}();

bool prepareInput(World& world, const AppConfig& config, std::string& error) {
    Input* input = world.system<Input>();
    if (!input)
        return true;
    if (!config.replay.empty() && !input->startReplay(config.replay, error))
        return false;
    if (!config.record.empty() && !input->startRecording(config.record, error))
        return false;
    return true;
}

// Problems with saved progress reach the player through a banner kept over every scene.
void addSavedDataNotice(World& world) {
    // Only the player's own store: a headless run without --data-dir plays on memory on purpose.
    if (!PrefsStore::hasCurrent())
        return;
    try {
        world.keepAcrossLoads(world.cloneTemplate(kSavedDataNotice));
    } catch (const std::exception& e) {
        logError("App", "addSavedDataNotice", "detail", e.what());
    }
}

// Input first (a replay must see frame 0), then the first scene; false after saying why.
bool startScene(World& world, const AppConfig& config) {
    std::string error;
    if (!prepareInput(world, config, error)) {
        std::cerr << "pylonix: " << error << "\n";
        return false;
    }
    try {
        world.loadSceneNow(config.scene);
    } catch (const std::exception& e) {
        std::cerr << "pylonix: " << e.what() << "\n";
        return false;
    }
    addSavedDataNotice(world);
    return true;
}

// The game's settings files (physics) are read when a world is made, where a bad one can only be
// logged; the program refuses to start on one, as it does on a broken scene.
bool settingsAreSound() {
    std::vector<std::string> problems = AssetLibrary::validateFolder("settings");
    for (const std::string& problem : problems)
        std::cerr << "pylonix: " << problem << "\n";
    return problems.empty();
}

// The recording is complete only when its last line reached the file.
bool finishRecording(World& world, std::string& error) {
    Input* input = world.system<Input>();
    return !input || input->finishRecording(error);
}

void noteFacts(const World& world, const AppConfig& config) {
    gFacts.scene = world.sceneName();
    gFacts.scenesLoaded = world.scenesLoaded();
    gFacts.frames = world.frameCount();
    gFacts.fixedSteps = world.fixedStepCount();
    gFacts.seed = config.seed;
}
}  // namespace

int App::main(int argc, const char* const* argv) {
    // A report or a recording written into a pipe whose reader has gone must fail as a write
    // (and be said, with a non-zero exit), not end the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error;
    auto config = AppConfig::parse(argc, argv, error);
    if (!config) {
        std::cerr << "pylonix: " << error << "\n\n" << AppConfig::usage();
        return 2;
    }
    if (config->help) {
        std::cout << AppConfig::usage();
        return 0;
    }
    if (config->version) {
        std::cout << "pylonix " << PX_VERSION << "\n";
        return 0;
    }
    if (!config->seedGiven && !config->headless)
        config->seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return run(*config);
}

int App::run(const AppConfig& config) {
    AppConfig::current() = config;
    Random::reseedGameplay(config.seed);
    if (!settingsAreSound())
        return 1;
    // Headless runs and the level commands are for machines: no sound device is opened.
    if (config.headless || config.balance || !config.checkLevel.empty() || !config.generate.empty())
        AudioEngine::setStartOutput(AudioOutput::None);
    // --balance plays levels in processes of its own, each on the store it starts with in memory:
    // the player's saved game is never opened.
    if (config.balance) {
        AppConfig::LevelCommand command = AppConfig::balanceCommand();
        if (!command) {
            std::cerr << "pylonix: this build has no balance tools\n";
            return 1;
        }
        return command(config);
    }
    // --check-level and --generate run one of the game's level commands instead of a scene.
    if (!config.checkLevel.empty() || !config.generate.empty()) {
        AppConfig::LevelCommand command = config.checkLevel.empty()
                                              ? AppConfig::generateCommand()
                                              : AppConfig::checkLevelCommand();
        if (!command) {
            std::cerr << "pylonix: this build has no level commands\n";
            return 1;
        }
        gFacts.seed = config.seed;
        int code = command(config);
        std::string error;
        if (code == 0 && !config.generate.empty() && !writeReport(config, error)) {
            std::cerr << "pylonix: " << error << "\n";
            return 1;
        }
        return code;
    }
    // The player's progress lives in the data folder. A headless run without --data-dir keeps
    // its progress in memory, so tests and benchmarks never touch a player's saved game.
    std::unique_ptr<PrefsStore> store;
    if (!config.headless || !config.dataDir.empty()) {
        store = std::make_unique<PrefsStore>(config.dataDir.empty()
                                                 ? PrefsStore::defaultDataDir()
                                                 : std::filesystem::path(config.dataDir));
        PrefsStore::setCurrent(store.get());
        if (!store->lastProblem().empty())
            std::cerr << "pylonix: " << store->lastProblem() << "\n";
    } else {
        PrefsStore::current();  // the in-memory stand-in says once that it is in use
    }
    int code = config.headless ? runHeadless(config) : runWindowed(config);
    if (store) {
        store->checkpoint();
        PrefsStore::setCurrent(nullptr);
    }
    return code;
}

int App::runHeadless(const AppConfig& config) {
    // Pointer positions of a replay are window pixels of the size the run pretends to have.
    PlayArea::setCurrent(PlayArea({config.width, config.height}, {config.width, config.height}));
    World world;
    std::string error;
    // The picture's renderer is there before the scene, as a window's is: the scene may ask
    // what the device can draw.
    std::unique_ptr<Display> display;
    if (!config.screenshot.empty()) {
        display = Display::make();
        if (!display || !display->open(config, true, error)) {
            std::cerr << "pylonix: cannot render a screenshot: "
                      << (display ? error : "this build has no renderer") << "\n";
            return 1;
        }
    }
    if (!startScene(world, config))
        return 1;
    RunPerf& perf = RunPerf::current();
    perf.begin();
    for (int i = 0; i < config.frames; ++i) {
        auto started = RunPerf::Clock::now();
        world.frame(kHeadlessFrame);
        perf.frameDone(started, RunPerf::Clock::now());
        if (world.quitRequested())
            break;
    }
    perf.end(world);
    noteFacts(world, config);
    int code = 0;
    if (!finishRecording(world, error)) {
        std::cerr << "pylonix: " << error << "\n";
        code = 1;
    }
    if (display && !display->screenshot(world, config.screenshot, error)) {
        std::cerr << "pylonix: " << error << "\n";
        code = 1;
    }
    if (!writeReport(config, error)) {
        std::cerr << "pylonix: " << error << "\n";
        code = 1;
    }
    return code;
}

int App::runWindowed(const AppConfig& config) {
    std::unique_ptr<Display> display = Display::make();
    if (!display) {
        std::cerr << "pylonix: this build has no window support; try --headless --frames N\n";
        return 1;
    }
    World world;
    std::string error;
    if (!display->open(config, false, error)) {
        std::cerr << "pylonix: cannot open the window: " << error << "\n";
        return 1;
    }
    if (!startScene(world, config))
        return 1;
    world.setRendering(true);
    using Clock = std::chrono::steady_clock;
    RunPerf& perf = RunPerf::current();
    perf.begin();
    auto last = Clock::now();
    while (display->pumpEvents(world)) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A replay must see the frames it was recorded with.
        if (!config.replay.empty() || !config.record.empty())
            dt = kHeadlessFrame;
        world.frame(std::min(dt, 0.25f));
        perf.frameDone(now, Clock::now());
        display->present();
        // A run that reports times its frames with GL's work done; others let GL run ahead.
        if (!config.report.empty()) {
            display->finish();
            perf.frameFinished(now, Clock::now());
        }
        if (config.frames > 0 && int(world.frameCount()) >= config.frames)
            break;
        if (world.quitRequested())
            break;
        // Without vertical sync (a software driver, some desktops) a frame would come back at
        // once and the game would spin a whole core: no frame starts sooner than 1/60 s after
        // the last one.
        auto next = now + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(kHeadlessFrame));
        if (Clock::now() < next)
            std::this_thread::sleep_until(next);
    }
    perf.end(world);
    noteFacts(world, config);
    int code = 0;
    if (!finishRecording(world, error)) {
        std::cerr << "pylonix: " << error << "\n";
        code = 1;
    }
    if (!config.screenshot.empty() && !display->screenshot(world, config.screenshot, error)) {
        std::cerr << "pylonix: " << error << "\n";
        code = 1;
    }
    if (!writeReport(config, error)) {
        std::cerr << "pylonix: " << error << "\n";
        code = 1;
    }
    return code;
}

bool App::writeReport(const AppConfig& config, std::string& error) {
    if (config.report.empty())
        return true;
    std::string json = Report::build().toJson() + "\n";
    std::ofstream out(config.report, std::ios::trunc);
    if (!out) {
        error = "cannot write the report " + config.report;
        return false;
    }
    // The stream keeps what it was given until it is closed: only then is a full disk known.
    out << json;
    errno = 0;
    out.close();
    if (out.fail()) {
        error = "cannot write the report " + config.report + " to its end" +
                (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

}  // namespace px
