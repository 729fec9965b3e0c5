#pragma once
// Listens to bus events and writes down each post: the event's name and its argument.
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/World.h"

class BusRecorder : public px::Behaviour {
    PX_BEHAVIOUR(BusRecorder, px::Behaviour)
public:
    struct Post {
        std::string name;
        px::Behaviour* argument;
    };
    static std::vector<Post>& posts() {
        static std::vector<Post> all;
        return all;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Post& p : posts())
            out.push_back(p.name);
        return out;
    }
    // One recorder for each name (a subscriber learns only the argument, not the name).
    static void listen(px::World& world, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            auto* r = world.createObject("Recorder " + name)->addBehaviour<BusRecorder>();
            r->event = name;
            NotificationCenter::GetI()->addCallback(name, r, &BusRecorder::heard);
        }
    }
    void heard(px::Behaviour* argument) { posts().push_back({event, argument}); }

    std::string event;
};
