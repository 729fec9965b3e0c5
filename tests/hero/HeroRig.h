#pragma once
// A hero from the real template next to pipes from the real templates, in a world stepped one
// fixed step per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/ClassTapController.h"
#include "hero/ClassTriggerController.h"
#include "platform/audio/AudioEngine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitBeton.h"
#include "track/ClassTruba.h"

class HeroRig : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::Log::setMuted(true);
    }
    void TearDown() override {
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
    }

    // The hero hangs in the air beside the pipe column at x = 0.
    ClassHeroGameAnimations* spawnHero(float y = 10.0f) {
        px::Object* o = world.cloneTemplate("templates/hero");
        o->setPosition({1.0f, y, 0.0f});
        hero = o->getBehaviour<ClassHeroGameAnimations>();
        step(1);  // start-up
        return hero;
    }
    // A pipe of a kind standing at the height of the hero's hands.
    ClassTruba* spawnPipe(const std::string& kind, float y = 10.0f, float height = 4.0f) {
        px::Object* o = world.cloneTemplate("templates/pipes/" + kind);
        o->setPosition({0.0f, y, 0.0f});
        o->setLocalScale({0.9f, height, 0.9f});
        return o->getBehaviour<ClassTruba>();
    }
    void step(int fixedSteps) {
        for (int i = 0; i < fixedSteps; ++i)
            world.frame(kStep);
    }
    void tapDown() {
        NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN);
    }
    void tapUp() { NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_UP); }
    // Fixed steps until the hands open (the release), or -1.
    int stepsUntilRelease(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!tap()->isHandsClose)
                return i;
            step(1);
        }
        return -1;
    }
    px::Rigidbody* body() { return hero->body.get(); }
    ClassTapController* tap() { return hero->tapController.get(); }
    ClassActionHitBeton* beton() { return hero->actionHitBeton.get(); }
    bool logged(const std::string& text) const {
        for (const std::string& l : log)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

    px::World world;
    ClassHeroGameAnimations* hero = nullptr;
    std::vector<std::string> log;
};
