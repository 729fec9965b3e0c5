/*
 * Turns contact notices into entries stamped with the current fixed step, and counts them by kind.
 */
#include "platform/physics/ContactLog.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace px::test {

PX_REGISTER(ContactLog) {}

int ContactLog::count(const std::string& kind) const {
    return int(std::count_if(entries.begin(), entries.end(),
                             [&](const Entry& e) { return e.kind == kind; }));
}

// Compares colliders by address only and never reads through the pointer.
int ContactLog::count(const std::string& kind, const Collider* other) const {
    return int(std::count_if(entries.begin(), entries.end(),
                             [&](const Entry& e) { return e.kind == kind && e.other == other; }));
}

void ContactLog::add(const char* kind, Collider& other, const Collision* collision) {
    Entry e;
    e.kind = kind;
    e.other = &other;
    e.otherObject = other.object();
    e.step = world().fixedStepCount();
    // Trigger notices pass null here, so their entries keep a null body and no contacts.
    if (collision) {
        e.otherBody = collision->rigidbody;
        e.contacts = collision->contacts;
    }
    entries.push_back(e);
    // The reference points into entries and holds only until that vector grows or is cleared.
    if (react)
        react(entries.back());
}

}  // namespace px::test
