#include "EventSteps.h"

#include "core/NotificationCenter.h"
#include "platform/scene/World.h"

PX_REGISTER(EventSteps) {}

std::vector<EventSteps::Post>& EventSteps::posts() {
    static std::vector<Post> all;
    return all;
}

void EventSteps::listen(px::World& world, const std::vector<std::string>& names) {
    posts().clear();
    for (const std::string& name : names) {
        auto* r = world.createObject("EventSteps " + name)->addBehaviour<EventSteps>();
        r->event = name;
        NotificationCenter::GetI()->addCallback(name, r, &EventSteps::heard);
    }
}

std::vector<uint64_t> EventSteps::stepsOf(const std::string& name) {
    std::vector<uint64_t> steps;
    for (const Post& p : posts())
        if (p.name == name)
            steps.push_back(p.fixedStep);
    return steps;
}

// Numbered like the steps a test counts: a post inside the n-th fixed step gets n, the same as
// the count of steps done when that step is over.
void EventSteps::heard(px::Behaviour*) {
    posts().push_back({event, world().fixedStepCount() + (world().inFixedStep() ? 1 : 0)});
}
