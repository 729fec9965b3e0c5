/*
 * Simulates a particle system on the CPU: each step ages and moves the living particles, then
 * emits new ones, then reports hits to the object's other behaviours, and last runs the stop
 * action if the system has run dry. The state of a run lives in run_, which play() rewinds and the
 * step functions share. Particles are stored in world space or in the object's space, depending on
 * worldSpace, so positions and velocities are converted wherever the two meet.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/render/ParticleHitQuery.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace px {

PX_REGISTER(ParticleSystem) {
    PX_FIELD(playOnAwake);
    PX_FIELD(looping);
    PX_FIELD(duration);
    PX_FIELD(rate);
    PX_FIELD(bursts);
    PX_FIELD(lifetime);
    PX_FIELD(startSpeed);
    PX_FIELD(startSize);
    PX_FIELD(startColor);
    PX_FIELD(coneAngle);
    PX_FIELD(shapeRadius);
    PX_FIELD(gravity);
    PX_FIELD(sizeOverLife);
    PX_FIELD(colorOverLife);
    PX_FIELD(worldSpace);
    PX_FIELD(unscaledTime);
    PX_FIELD(maxParticles);
    PX_FIELD(stopAction);
    PX_FIELD(collide);
    PX_FIELD(collisionMask);
    PX_FIELD(killOnCollision);
    PX_FIELD(bounce);
    PX_FIELD(material);
    PX_OP(play);
    PX_OP(stop);
    PX_OP(stopAndClear);
}

namespace {
constexpr glm::vec3 kWorldGravity{0.0f, -9.81f, 0.0f};
// Each system takes the next number when it first plays or emits, so systems get different random
// sequences.
uint64_t gNextSeed = 1;

// Keys spread evenly over [0, 1], linearly blended.
template <class T>
T sampleKeys(const std::vector<T>& keys, float t, T none) {
    if (keys.empty())
        return none;
    if (keys.size() == 1)
        return keys.front();
    float at = std::clamp(t, 0.0f, 1.0f) * float(keys.size() - 1);
    size_t i = std::min(size_t(at), keys.size() - 2);
    return glm::mix(keys[i], keys[i + 1], at - float(i));
}

// Accepts the two ends in either order: (3, 1) draws between 1 and 3.
float rangeValue(Random& random, glm::vec2 range) {
    return random.range(std::min(range.x, range.y), std::max(range.x, range.y));
}
}  // namespace

// Restarts the cycle but keeps living particles. The seed is taken once, so a replay continues the
// random sequence instead of repeating it.
void ParticleSystem::play() {
    if (!run_.seeded) {
        run_.random.reseed(gNextSeed++);
        run_.seeded = true;
    }
    run_.emitting = true;
    run_.played = true;
    run_.time = 0;
    run_.rateCarry = 0;
    // Bursts at time 0 of the first cycle go out in the first step.
    run_.startPending = true;
}

// Living particles finish their lives; simulate() runs the stop action once the last is gone.
void ParticleSystem::stop() {
    run_.emitting = false;
}

void ParticleSystem::stopAndClear() {
    run_.emitting = false;
    run_.particles.clear();
}

// Works without play() and leaves played alone, so particles emitted this way do not by themselves
// lead to a stop action.
void ParticleSystem::emit(int count) {
    if (!run_.seeded) {
        run_.random.reseed(gNextSeed++);
        run_.seeded = true;
    }
    spawn(count);
}

std::vector<ParticleCollision> ParticleSystem::collisionsWith(const Object& other) const {
    std::vector<ParticleCollision> out;
    for (const ParticleCollision& c : run_.collisions)
        if (c.other.get() == &other)
            out.push_back(c);
    return out;
}

glm::vec3 ParticleSystem::worldPosition(const Particle& p) const {
    if (worldSpace || !object())
        return p.position;
    return glm::vec3(object()->localToWorld() * glm::vec4(p.position, 1.0f));
}

// The division is sound because spawn() never stores a particle whose lifetime is not above 0.
float ParticleSystem::sizeOf(const Particle& p) const {
    return p.size * sampleKeys(sizeOverLife, p.age / p.lifetime, 1.0f);
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    return startColor * sampleKeys(colorOverLife, p.age / p.lifetime, glm::vec4(1.0f));
}

void ParticleSystem::simulate(float dt) {
    // Written as a negation so that NaN is turned away too. Such a step changes nothing, and the
    // hits of the previous step stay readable.
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    run_.collisions.clear();
    // Moving comes before emitting, so a new particle is neither aged nor moved in the step that
    // creates it.
    advance(dt);
    emitOver(dt);
    if (!run_.collisions.empty()) {
        Handle<ParticleSystem> self(this);
        notifyCollisions();
        // A behaviour that heard of a hit may have switched the system off or destroyed it
        // (even at once, by loading a scene): only the handle may be asked.
        if (!self.get() || !isActiveAndEnabled())
            return;
    }
    if (run_.played && !run_.emitting && run_.particles.empty())
        runStopAction();
}

// Velocity is updated before position, so the new velocity already carries this step's gravity. A
// particle that reaches its lifetime is removed before it moves or can hit anything.
void ParticleSystem::advance(float dt) {
    glm::vec3 fall = gravityStep(dt);
    bool checkHits = collide && ParticleHitQuery::installed();
    std::erase_if(run_.particles, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.lifetime)
            return true;
        glm::vec3 before = p.position;
        p.velocity += fall;
        p.position += p.velocity * dt;
        bool dead = false;
        if (checkHits)
            collideStep(p, before, dead);
        return dead;
    });
}

// Returns the change of velocity for this step, not an acceleration: gravity 0.5 and dt 0.02 give
// about -0.098 along world Y.
glm::vec3 ParticleSystem::gravityStep(float dt) const {
    glm::vec3 g = kWorldGravity * gravity * dt;
    if (worldSpace || !object())
        return g;
    // In the object's space the world's down turns with the object.
    return glm::inverse(object()->rotation()) * g;
}

// Tests the path of this step in world space, since the query works there, and writes any bounce
// back in the space the particle is stored in.
void ParticleSystem::collideStep(Particle& p, const glm::vec3& before, bool& dead) {
    glm::vec3 from = before, to = p.position;
    if (!worldSpace) {
        const glm::mat4& m = object()->localToWorld();
        from = glm::vec3(m * glm::vec4(before, 1.0f));
        to = glm::vec3(m * glm::vec4(p.position, 1.0f));
    }
    ParticleHit hit;
    if (!ParticleHitQuery::cast(world(), from, to, collisionMask, hit))
        return;
    glm::vec3 worldVelocity = worldSpace ? p.velocity : object()->rotation() * p.velocity;
    // Recorded before the kill check, so a particle that dies on impact is still reported, with
    // its velocity before the bounce.
    run_.collisions.push_back({hit.object->handle(), hit.point, hit.normal, worldVelocity});
    if (killOnCollision) {
        dead = true;
        return;
    }
    // Bounce: leave the surface along the mirrored path, slower.
    glm::vec3 n = glm::length(hit.normal) > 0 ? glm::normalize(hit.normal) : glm::vec3(0, 1, 0);
    // With normal (0, 1, 0) and bounce 0.5, a velocity of (1, -2, 0) becomes (0.5, 1, 0).
    glm::vec3 reflected = glm::reflect(worldVelocity, n) * std::clamp(bounce, 0.0f, 1.0f);
    // Lifted slightly off the surface, so that the next step's segment does not start on it. The
    // movement left after the hit is dropped.
    glm::vec3 position = hit.point + n * 1e-3f;
    if (worldSpace) {
        p.position = position;
        p.velocity = reflected;
    } else {
        p.position = glm::vec3(object()->worldToLocal() * glm::vec4(position, 1.0f));
        p.velocity = glm::inverse(object()->rotation()) * reflected;
    }
}

// Splits dt at the ends of cycles. With a looping cycle of 1, time 0.9 and dt 0.3, the first pass
// covers 0.9 to 1 and the second 0 to 0.2, where the time is left.
void ParticleSystem::emitOver(float dt) {
    if (run_.startPending) {
        run_.startPending = false;
        for (const ParticleBurst& b : bursts)
            if (b.time <= 0)
                spawn(b.count);
    }
    if (!run_.emitting)
        return;
    float cycle = std::isfinite(duration) ? std::max(duration, kMinDuration) : kMinDuration;
    float perSecond = std::isfinite(rate) ? std::max(rate, 0.0f) : 0.0f;
    float from = run_.time, left = dt;
    // The limit bounds the work when a long step spans many short cycles; time still left after it
    // is dropped.
    for (int cycles = 0; cycles < kMaxCyclesPerStep; ++cycles) {
        float to = std::min(from + left, cycle);
        // A huge rate is held to what the system can hold (beyond that a float is no count).
        float carry = run_.rateCarry + perSecond * (to - from);
        int due = carry >= float(kParticleLimit) ? kParticleLimit : int(carry);
        run_.rateCarry = std::min(carry - float(due), 1.0f);
        spawn(due);
        // Bursts inside (from, to]; those at time 0 go out when a cycle begins.
        for (const ParticleBurst& b : bursts)
            if (b.time > from && b.time <= to)
                spawn(b.count);
        left -= to - from;
        if (to < cycle) {
            run_.time = to;
            return;
        }
        if (!looping) {
            run_.emitting = false;
            run_.time = cycle;
            return;
        }
        from = 0;
        run_.time = 0;
        // The half-open test above leaves out time 0, so these bursts are emitted here on each
        // wrap; for the first cycle startPending does it.
        for (const ParticleBurst& b : bursts)
            if (b.time <= 0)
                spawn(b.count);
        if (left <= 0)
            return;
    }
}

int ParticleSystem::capacity() const {
    return std::clamp(maxParticles, 0, kParticleLimit);
}

void ParticleSystem::spawn(int count) {
    // Requests beyond the free room are cut, not queued. If maxParticles was lowered below the
    // living count, the result is negative and nothing is made.
    count = std::min(count, capacity() - int(run_.particles.size()));
    if (count <= 0 || !object())
        return;
    Random& random = run_.random;
    float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    const glm::mat4& toWorld = object()->localToWorld();
    glm::quat turn = object()->rotation();
    for (int i = 0; i < count; ++i) {
        // A direction of the cone around +Y, uniform over the sphere's cap.
        float cosTheta = 1.0f - random.value() * (1.0f - cosCone);
        float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        float phi = random.value() * glm::two_pi<float>();
        glm::vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        // The square root keeps the disc evenly filled: a quarter of the draws fall within half
        // the radius, which is a quarter of the area.
        float r = std::max(shapeRadius, 0.0f) * std::sqrt(random.value());
        float alpha = random.value() * glm::two_pi<float>();
        glm::vec3 start(r * std::cos(alpha), 0.0f, r * std::sin(alpha));

        Particle p;
        p.lifetime = rangeValue(random, lifetime);
        p.size = std::max(rangeValue(random, startSize), 0.0f);
        glm::vec3 velocity = dir * rangeValue(random, startSpeed);
        if (!(p.lifetime > 0))
            continue;  // a particle that never lives is never made
        if (worldSpace) {
            p.position = glm::vec3(toWorld * glm::vec4(start, 1.0f));
            // Only the rotation is applied, so the object's scale affects where particles start
            // but not their speed.
            p.velocity = turn * velocity;
        } else {
            p.position = start;
            p.velocity = velocity;
        }
        run_.particles.push_back(p);
    }
}

// Works from local copies once the callbacks begin and touches no member after that, which keeps
// it valid if a listener destroys this system.
void ParticleSystem::notifyCollisions() {
    // Tell each behaviour once per object hit. The list is copied and every party held by a
    // handle, because a listener may destroy the object hit, this system or itself.
    std::vector<ParticleCollision> hits = run_.collisions;
    std::vector<Handle<Object>> others;
    for (const ParticleCollision& c : hits)
        if (std::find(others.begin(), others.end(), c.other) == others.end())
            others.push_back(c.other);
    std::vector<Handle<Behaviour>> listeners;
    for (const auto& b : object()->behaviours())
        if (b.get() != this)
            listeners.push_back(Handle<Behaviour>(b.get()));
    for (const Handle<Object>& other : others) {
        for (const Handle<Behaviour>& listener : listeners) {
            // Looked up again before each call, since an earlier listener may have destroyed the
            // object or disabled the next behaviour.
            Object* hitObject = other.get();
            Behaviour* b = listener.get();
            if (!hitObject || !b || !b->isActiveAndEnabled())
                continue;
            b->onParticleCollision(*hitObject);
        }
    }
}

void ParticleSystem::runStopAction() {
    // Cleared first, so the action runs once per play() and not on each later step with no
    // particles.
    run_.played = false;
    switch (stopAction) {
        case ParticleStopAction::Disable:
            object()->setActive(false);
            break;
        case ParticleStopAction::Destroy:
            world().destroy(object());
            break;
        case ParticleStopAction::None:
            break;
    }
}

void ParticleSystem::onEnable() {
    if (playOnAwake)
        play();
}

// Clearing played as well means that disabling a system midway does not count as finishing, so no
// stop action follows.
void ParticleSystem::onDisable() {
    run_.emitting = false;
    run_.played = false;
    run_.particles.clear();
    run_.collisions.clear();
}

}  // namespace px
