#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Behaviour.h"

namespace px::test {

// Records every contact notice its object receives, with the fixed step it came in.
class ContactLog : public Behaviour {
    PX_BEHAVIOUR(ContactLog, Behaviour)
public:
    struct Entry {
        std::string kind;  // "triggerEnter", "collisionStay", ...
        const Collider* other = nullptr;
        const Object* otherObject = nullptr;
        const Rigidbody* otherBody = nullptr;
        std::vector<ContactPoint> contacts;
        uint64_t step = 0;
    };

    std::vector<Entry> entries;
    // Runs after an entry is recorded (a test's reaction to a notice).
    std::function<void(const Entry&)> react;

    int count(const std::string& kind) const;
    int count(const std::string& kind, const Collider* other) const;
    void clear() { entries.clear(); }

    void onTriggerEnter(Collider& other) override { add("triggerEnter", other, nullptr); }
    void onTriggerStay(Collider& other) override { add("triggerStay", other, nullptr); }
    void onTriggerExit(Collider& other) override { add("triggerExit", other, nullptr); }
    void onCollisionEnter(const Collision& c) override { add("collisionEnter", *c.collider, &c); }
    void onCollisionStay(const Collision& c) override { add("collisionStay", *c.collider, &c); }
    void onCollisionExit(const Collision& c) override { add("collisionExit", *c.collider, &c); }

private:
    void add(const char* kind, Collider& other, const Collision* collision);
};

}  // namespace px::test
