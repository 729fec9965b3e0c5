/*
 * Plays a level by loading a scene into a world of its own and stepping it in fixed frames. open()
 * comes first: it fills the process-wide config and seeds the random stream, then builds the world
 * from them. Finger calls queue an event and record it with its frame number, and frame() moves
 * the game on. The questions about the run read the game's singletons and event counts rather than
 * state kept here, so their answers change only as the game runs. replayText() turns the recorded
 * events into text.
 */
#include "modes/devtools/ClassHeadlessLevel.h"

#include <sstream>

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassDiedController.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassRocketController.h"
#include "modes/ClassLevelModeModule.h"
#include "platform/audio/AudioEngine.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "scenario/ClassBaseLevelIntro.h"
#include "scenario/ClassLevelPlayer.h"
#include "ui/ClassPanelContinue.h"

// Defined here because the header only forward-declares px::World, and unique_ptr needs the whole
// type to delete it.
ClassHeadlessLevel::ClassHeadlessLevel() = default;
ClassHeadlessLevel::~ClassHeadlessLevel() = default;

void ClassHeadlessLevel::leaveNoSoundThreads() {
    // The choice is set before get() is called; the restart is for an engine that already has
    // another output or a device.
    px::AudioEngine::setStartOutput(px::AudioOutput::None);
    px::AudioEngine& audio = px::AudioEngine::get();
    if (audio.output() != px::AudioOutput::None || audio.hasDevice())
        audio.restart(px::AudioOutput::None);
}

bool ClassHeadlessLevel::open(const std::string& scene, int level, uint64_t seed, bool autoplay,
                              std::string& error) {
    // As the program sets itself up for a headless run of that level.
    leaveNoSoundThreads();
    px::AppConfig& config = px::AppConfig::current();
    config.headless = true;
    config.scene = scene;
    config.seed = seed;
    config.startLevel = level;
    config.autoplay = autoplay;
    px::Random::reseedGameplay(seed);
    px::PlayArea::setCurrent(
        px::PlayArea({config.width, config.height}, {config.width, config.height}));
    world_ = std::make_unique<px::World>();
    try {
        world_->loadSceneNow(scene);
    } catch (const std::exception& e) {
        error = e.what();
        // With no world left, frame() and the finger calls do nothing and the counters of frames
        // and steps give 0.
        world_.reset();
        return false;
    }
    return true;
}

void ClassHeadlessLevel::frame() {
    if (world_)
        world_->frame(kFrameSeconds);
}

void ClassHeadlessLevel::press(float y) {
    finger(px::InputEvent::Kind::Down, y);
}

void ClassHeadlessLevel::move(float y) {
    finger(px::InputEvent::Kind::Move, y);
}

void ClassHeadlessLevel::release(float y) {
    finger(px::InputEvent::Kind::Up, y);
}

// An event that no input system can take is not recorded either, so the replay holds just what was
// queued.
void ClassHeadlessLevel::finger(px::InputEvent::Kind kind, float y) {
    px::Input* input = world_ ? world_->system<px::Input>() : nullptr;
    if (!input)
        return;
    px::InputEvent e;
    e.kind = kind;
    e.x = kFingerX;
    e.y = y;
    input->queue(e);
    // Queued now, it belongs to the next frame: the frame a replay gives it.
    pressed_.emplace_back(world_->frameCount(), e);
}

void ClassHeadlessLevel::declineContinueOffer() {
    if (!world_)
        return;
    // An offer whose choice is already made is passed over, so calling this again does not press
    // it twice.
    for (ClassPanelContinue* offer : world_->findAll<ClassPanelContinue>())
        if (!offer->isChoiceSelected)
            offer->pressToClose();
}

uint64_t ClassHeadlessLevel::frames() const {
    return world_ ? world_->frameCount() : 0;
}

uint64_t ClassHeadlessLevel::fixedSteps() const {
    return world_ ? world_->fixedStepCount() : 0;
}

// The counts belong to the process's one NotificationCenter, not to this object. A name that is
// not in the table counts as 0.
uint64_t ClassHeadlessLevel::posts(const std::string& name) const {
    const auto& counts = NotificationCenter::GetI()->postCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// A running total, so a new win shows as a rise: the solver notes the total before its first throw
// and then looks for a larger one.
uint64_t ClassHeadlessLevel::wins() const {
    return posts(ClassEventsName::HERO_TOUCH_JUMPER) + posts(ClassEventsName::HOUSE_WIN);
}

uint64_t ClassHeadlessLevel::deaths() const {
    return posts(ClassEventsName::HERO_DIED);
}

bool ClassHeadlessLevel::climbStarted() const {
    return posts(ClassEventsName::FRAGMENT_MOVE_DIRECTION_STARTED) > 0;
}

bool ClassHeadlessLevel::introWaitsForTap() const {
    const ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    const ClassLevelPlayer* player = manager ? manager->currentPlayer.get() : nullptr;
    // dynamic_cast of a null pointer gives null, so a player with no current fragment answers
    // false.
    return player && dynamic_cast<ClassBaseLevelIntro*>(player->currentFragment()) != nullptr;
}

bool ClassHeadlessLevel::winPanelShown() const {
    const ClassLevelModeModule* module = ClassLevelModeModule::LevelModeModule;
    return module && module->isPanelWinShown();
}

int ClassHeadlessLevel::levelNow() const {
    const ClassLevelModeModule* module = ClassLevelModeModule::LevelModeModule;
    // -1 equals no level counted from 0, so a loop that waits for the level to change also ends
    // when the module is gone.
    return module ? module->curLevel : -1;
}

ClassHeroGameAnimations* ClassHeadlessLevel::hero() const {
    ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    return manager ? manager->hero.get() : nullptr;
}

// A hero without a death controller counts as not lost; only a missing hero or a set isWillDie
// makes this true.
bool ClassHeadlessLevel::heroLost() const {
    const ClassHeroGameAnimations* h = hero();
    if (!h)
        return true;
    const ClassDiedController* death = h->diedController.get();
    return death && death->isWillDie;
}

bool ClassHeadlessLevel::heroHeld() const {
    const ClassHeroGameAnimations* h = hero();
    const px::Rigidbody* body = h ? h->body.get() : nullptr;
    return body && body->isKinematic();
}

bool ClassHeadlessLevel::heroArmed() const {
    const ClassHeroGameAnimations* h = hero();
    const ClassRocketController* rocket = h ? h->rocketController.get() : nullptr;
    return rocket && rocket->isActive;
}

// Measured in the current track's own axes, so it compares with towerHeight() wherever the tower
// stands in the world. Without a track the world position is used. A missing hero gives 0, which
// looks like a real height, so ask heroLost() first, as the solver's scan does.
float ClassHeadlessLevel::progress() const {
    const ClassHeroGameAnimations* h = hero();
    if (!h)
        return 0.0f;
    const ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    const ClassComplexManager* column = manager ? manager->complexManager.get() : nullptr;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    glm::vec3 p = h->object()->position();
    if (track)
        p = track->object()->inverseTransformPoint(p);
    // The sign turns on a level that climbs down, so a larger value means further along in both
    // directions: a local y of -8 gives 8.
    return manager && manager->isModeMoveToDown ? -p.y : p.y;
}

float ClassHeadlessLevel::towerHeight() const {
    const ClassHeroControlManager* manager = ClassHeroControlManager::HeroControlManager;
    const ClassComplexManager* column = manager ? manager->complexManager.get() : nullptr;
    const ClassCreatorTrubsRnd* track = column ? column->currentTrack.get() : nullptr;
    return track ? track->higestYPos : 0.0f;
}

std::string ClassHeadlessLevel::replayText(const std::string& comment) const {
    std::ostringstream out;
    std::istringstream lines(comment);
    // Each line of the comment gets its own "# ", so a text of two lines cannot leave its second
    // one standing among the events. An empty comment adds nothing.
    for (std::string line; std::getline(lines, line);)
        out << "# " << line << "\n";
    // Events come out in the order they were queued, which keeps their frame numbers rising as
    // long as one world is played.
    for (const auto& [frame, e] : pressed_)
        out << px::Input::formatLine(frame, e) << "\n";
    return out.str();
}
