#pragma once
// The level camera on its rotation rig, a target to follow, and a recorder of the camera's bus
// events, in a world stepped one fixed step per frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CameraEventLog.h"
#include "camera/ClassCamera.h"
#include "camera/ClassCameraRotate.h"
#include "core/NotificationCenter.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

class CameraRig : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        px::AudioEngine::get().restart(px::AudioOutput::None);
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setSink([this](px::Log::Level, std::string_view line) { log.emplace_back(line); });
        px::Log::setMuted(true);
        rig = world.createObject("CameraRotate");
        rotate = rig->addBehaviour<ClassCameraRotate>();
        camObject = world.createObject("GameCamera", rig);
        view = camObject->addBehaviour<px::Camera>();
        hero = world.createObject("Hero");
        events = world.createObject("Events")->addBehaviour<CameraEventLog>();
        events->listen();
    }
    void TearDown() override {
        px::Log::setSink(nullptr);
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
    }

    // The camera, with the settings written before its start-up converts them.
    ClassCamera* makeCamera(const glm::vec3& cameraPos = {0, 0, -10}) {
        camObject->setPosition(cameraPos);
        camera = camObject->addBehaviour<ClassCamera>();
        camera->target = hero;
        return camera;
    }
    // A framing pose authored at an offset from the hero's present pose.
    px::Object* setting(const std::string& name, const glm::vec3& offset,
                        const glm::vec3& angles = glm::vec3(0)) {
        px::Object* s = world.createObject(name);
        s->setPosition(hero->position() + offset);
        s->setEulerAngles(hero->eulerAngles() + angles);
        return s;
    }
    // Follows the hero from where the camera stands now.
    void followFromHere(float durationMove) {
        camera->fixCurrentTraking();
        camera->setOnTraking(durationMove);
    }
    void step(int fixedSteps = 1) {
        for (int i = 0; i < fixedSteps; ++i)
            world.frame(kStep);
    }

    px::World world;
    std::vector<std::string> log;
    px::Object* rig = nullptr;
    ClassCameraRotate* rotate = nullptr;
    px::Object* camObject = nullptr;
    px::Camera* view = nullptr;
    px::Object* hero = nullptr;
    ClassCamera* camera = nullptr;
    CameraEventLog* events = nullptr;
};
