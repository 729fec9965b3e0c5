/*
 * Keeps one process-wide list of system factories, sorted by order with ties in registration
 * order; the function-local static makes it usable from static initializers in other source files.
 */
#include "platform/scene/System.h"

#include <algorithm>

namespace px {

SystemRegistry& SystemRegistry::get() {
    static SystemRegistry registry;
    return registry;
}

void SystemRegistry::add(int order, std::string name, SystemFactory factory) {
    entries_.push_back({order, std::move(name), std::move(factory)});
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void SystemRegistry::remove(const std::string& name) {
    std::erase_if(entries_, [&name](const Entry& e) { return e.name == name; });
}

}  // namespace px
