#pragma once
// A level's pieces put together by hand: a track with its player and fragments, the hero from
// the real template, the hero manager, in a world stepped one fixed step per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventLog.h"
#include "TestFragment.h"
#include "camera/ClassCamera.h"
#include "camera/ClassCameraRotate.h"
#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroControlManager.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "scenario/ClassLevelPlayer.h"
#include "scenario/ClassTriggerHeroTouch.h"

class ScenarioRig : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::Log::setMuted(true);
        TestFragment::Calls.clear();
        events = world.createObject("Events")->addBehaviour<EventLog>();
    }
    void TearDown() override {
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
    }

    // A track of a fixed height (0: none) that is not built: only its height is read.
    ClassCreatorTrubsRnd* track(float height, const std::string& name = "Track") {
        auto* creator = world.createObject(name)->addBehaviour<ClassCreatorTrubsRnd>();
        creator->needHeight = height;
        return creator;
    }
    ClassLevelPlayer* player(px::Object* parent) {
        return world.createObject("Player", parent)->addBehaviour<ClassLevelPlayer>();
    }
    template <class T>
    T* fragment(ClassLevelPlayer* owner, const std::string& name) {
        return world.createObject(name, owner->object())->addBehaviour<T>();
    }
    ClassHeroControlManager* manager() {
        if (!manager_)
            manager_ =
                world.createObject("HeroControlManager")->addBehaviour<ClassHeroControlManager>();
        return manager_;
    }
    // The hero from the real template, standing still (kinematic) where he is put.
    ClassHeroGameAnimations* spawnHero(float y, px::Object* parent = nullptr) {
        px::Object* o = world.cloneTemplate("templates/hero", parent);
        o->setPosition({1.0f, y, 0.0f});
        auto* h = o->getBehaviour<ClassHeroGameAnimations>();
        manager()->hero = h;
        h->heroManager = manager();
        h->setBodyKinematic(true);
        step(1);  // start-up
        return h;
    }
    // The level camera on its rig, standing where it is put and following nothing yet.
    ClassCamera* gameCamera(const glm::vec3& position) {
        px::Object* rig = world.createObject("CameraRotate");
        rig->addBehaviour<ClassCameraRotate>();
        px::Object* o = world.createObject("GameCamera", rig);
        o->addBehaviour<px::Camera>();
        o->setPosition(position);
        return o->addBehaviour<ClassCamera>();
    }
    void step(int fixedSteps) {
        for (int i = 0; i < fixedSteps; ++i)
            world.frame(kStep);
    }
    void post(const std::string& name, px::Behaviour* arg = nullptr) {
        NotificationCenter::GetI()->postNotification(name, arg);
    }
    bool logged(const std::string& text) const {
        for (const std::string& l : log)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

    px::World world;
    EventLog* events = nullptr;
    std::vector<std::string> log;
    ClassHeroControlManager* manager_ = nullptr;
};
