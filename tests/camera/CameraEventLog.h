/*
 * Records which camera events reach the notification bus and in which fixed step. After listen()
 * has subscribed the recorder, both handlers pass their event's name to note(), which appends to
 * the list that count() and the tests read.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/World.h"

// Writes down the camera's arrival events with the fixed step they came in.
class CameraEventLog : public px::Behaviour {
    PX_BEHAVIOUR(CameraEventLog, px::Behaviour)
public:
    struct Heard {
        std::string name;
        uint64_t step;
    };
    std::vector<Heard> heard;

    void listen() {
        NotificationCenter* bus = NotificationCenter::GetI();
        bus->addCallback(ClassEventsName::CAMERA_COMES_TO_TARGET, this, &CameraEventLog::arrived);
        bus->addCallback(ClassEventsName::CAM_COME_TO_HERO_NEAST, this, &CameraEventLog::near);
    }
    void arrived(px::Behaviour*) { note(ClassEventsName::CAMERA_COMES_TO_TARGET); }
    void near(px::Behaviour*) { note(ClassEventsName::CAM_COME_TO_HERO_NEAST); }
    int count(const std::string& name) const {
        int n = 0;
        for (const Heard& h : heard)
            n += h.name == name;
        return n;
    }

private:
    // The fixed steps run so far, the one running included.
    void note(const std::string& name) {
        // An event posted while the fifth step runs is stored as 5, because the step count still
        // reads 4 then.
        heard.push_back({name, world().fixedStepCount() + (world().inFixedStep() ? 1 : 0)});
    }
};
