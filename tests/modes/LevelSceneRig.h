/*
 * Gives each test its own world and clears the process-wide state around it, so that stored
 * preferences, callbacks and post counts of one test don't reach the next. A test loads a scene,
 * usually through startAt, then moves the game on by posting events and stepping frames, and reads
 * the result from the objects found in the world, the post counts and the captured log. A derived
 * fixture that overrides the set-up or tear-down has to call the one here as well.
 */
#pragma once
// The level scene from its own data, on a fresh store, stepped one fixed step per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "modes/ClassLevelModeModule.h"
#include "modes/ClassStarsTakedController.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassTarakan.h"
#include "ui/ClassPanelContinue.h"

class LevelSceneRig : public ::testing::Test {
protected:
    // In seconds, so 50 steps make one second: step(40) covers 0.8 s, enough for a panel due after
    // 0.7 s.
    static constexpr float kStep = 0.02f;

    // The first behaviour of type T below any root of the scene.
    template <class T>
    static T* findIn(const px::World& world) {
        for (px::Object* root : world.roots())
            if (T* found = root->getBehaviourInChildren<T>())
                return found;
        return nullptr;
    }

    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        NotificationCenter::GetI()->clearCallbacks();
        NotificationCenter::GetI()->resetPostCounts();
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::Log::setMuted(true);
        ClassSharePrefs::ClearAll();
        // A static outlives the world, so a win in an earlier test would otherwise still count
        // here.
        ClassLevelModeModule::IsLevelWinnedInSession = false;
    }
    void TearDown() override {
        // The sink writes into log, which is destroyed before world; it has to go first, or a line
        // logged while the world is torn down would reach a dead vector.
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
        ClassSharePrefs::ClearAll();
    }
    // The scene at a stored level, up to the moment its track has announced itself.
    void startAt(int storedLevel) {
        // Stored before the load, because the scene picks its level from the store as it starts.
        ClassSharePrefs::LevelSelected(storedLevel);
        world.loadSceneNow("AllLevels");
        step(4);
        module = ClassLevelModeModule::LevelModeModule;
        manager = ClassHeroControlManager::HeroControlManager;
        ASSERT_NE(module, nullptr);
        ASSERT_NE(manager, nullptr);
    }
    // Counts frames: at time scale 0 unscaled animations still advance, but the world's fixed step
    // count stands still.
    void step(int fixedSteps) {
        for (int i = 0; i < fixedSteps; ++i)
            world.frame(kStep);
    }
    void post(const std::string& event, px::Behaviour* arg = nullptr) {
        NotificationCenter::GetI()->postNotification(event, arg);
    }
    uint64_t posts(const std::string& event) const {
        const auto& counts = NotificationCenter::GetI()->postCounts();
        auto it = counts.find(event);
        // An event not posted since the last reset has no entry, which reads as 0.
        return it == counts.end() ? 0 : it->second;
    }
    bool logged(const std::string& text) const {
        for (const std::string& l : log)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    ClassCreatorTrubsRnd* track() const {
        return ClassComplexManager::ComplexManager
                   ? ClassComplexManager::ComplexManager->currentTrack.get()
                   : nullptr;
    }
    // The live cockroaches of the current track.
    std::vector<ClassTarakan*> liveTarakans() const {
        std::vector<ClassTarakan*> out;
        if (ClassCreatorTrubsRnd* t = track())
            for (ClassTarakan* tarakan : t->object()->getBehavioursInChildren<ClassTarakan>(true))
                if (!tarakan->isDied)
                    out.push_back(tarakan);
        return out;
    }

    // The continue offer once it rests open (its show takes under 30 fixed steps), else none.
    ClassPanelContinue* openOffer() {
        for (px::Object* root : world.roots())
            if (auto* offer = root->getBehaviourInChildren<ClassPanelContinue>()) {
                if (offerSeen_.get() != offer) {
                    offerSeen_ = offer;
                    offerAge_ = 0;
                }
                // The age counts calls, not steps, so call this once after each single step. A new
                // offer starts at 0 and the 31st call is the first that can return it.
                return ++offerAge_ > 30 && !offer->isChoiceSelected ? offer : nullptr;
            }
        return nullptr;
    }

    px::World world;
    std::vector<std::string> log;
    // Empties when its panel is destroyed, so a later panel at the same address still starts a new
    // age.
    px::Handle<ClassPanelContinue> offerSeen_;
    int offerAge_ = 0;
    ClassLevelModeModule* module = nullptr;
    ClassHeroControlManager* manager = nullptr;
};
