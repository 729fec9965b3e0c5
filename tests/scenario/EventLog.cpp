/*
 * Subscribes the log to named bus events, giving each name its own heard<N> from a table built at
 * compile time, and counts how often a name was heard.
 */
#include "EventLog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/NotificationCenter.h"

PX_REGISTER(EventLog) {}

namespace {
using Handler = void (EventLog::*)(px::Behaviour*);

template <int... N>
constexpr std::array<Handler, sizeof...(N)> makeHandlers(std::integer_sequence<int, N...>) {
    return {&EventLog::heard<N>...};
}
constexpr auto kHandlers = makeHandlers(std::make_integer_sequence<int, EventLog::kMaxNames>{});
}  // namespace

void EventLog::listen(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        if (names_.size() >= kHandlers.size())
            return;
        // The index is read before push_back, so the fourth name gets heard<3>, which looks up
        // names_[3].
        NotificationCenter::GetI()->addCallback(n, this, kHandlers[names_.size()]);
        names_.push_back(n);
    }
}

int EventLog::count(const std::string& name) const {
    return int(std::count(seen.begin(), seen.end(), name));
}
