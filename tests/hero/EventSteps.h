#pragma once
// Writes down the fixed step at which each post of the named bus events came.
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

class EventSteps : public px::Behaviour {
    PX_BEHAVIOUR(EventSteps, px::Behaviour)
public:
    struct Post {
        std::string name;
        uint64_t fixedStep;
    };
    static std::vector<Post>& posts();
    // One listener for each name (a subscriber learns only the argument, not the name).
    static void listen(px::World& world, const std::vector<std::string>& names);
    // The fixed steps of one event's posts, in order.
    static std::vector<uint64_t> stepsOf(const std::string& name);

    void heard(px::Behaviour* argument);
    std::string event;
};
