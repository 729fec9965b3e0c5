#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

// Writes down, in order, the bus events it was told to listen to (up to kMaxNames names).
class EventLog : public px::Behaviour {
    PX_BEHAVIOUR(EventLog, px::Behaviour)
public:
    static constexpr int kMaxNames = 16;

    std::vector<std::string> seen;
    std::vector<px::Behaviour*> senders;

    void listen(const std::vector<std::string>& names);
    int count(const std::string& name) const;

    // One handler per name: the bus tells subscribers apart by receiver and operation only.
    template <int N>
    void heard(px::Behaviour* sender) {
        seen.push_back(names_[N]);
        senders.push_back(sender);
    }

private:
    std::vector<std::string> names_;
};
