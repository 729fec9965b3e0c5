#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/ParticleCollision.h"
#include "platform/render/ParticleStopAction.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Random.h"

namespace px {

// Particles simulated on the CPU in step 6 of the frame (also in headless runs, so their hits
// count there too) and drawn as round camera-facing spots.
//
// Emission: `rate` particles a second and `bursts` at times of each cycle of `duration`
// seconds; a looping system starts a new cycle at the end of each, another stops emitting.
// Each particle leaves the object along its local +Y axis, turned up to `coneAngle` degrees
// away from it (180: every direction), from a random point of a disc of `shapeRadius` across
// that axis, at a speed, with a lifetime and a size drawn from the [min, max] ranges.
// Over its life its size is multiplied by `sizeOverLife` and its colour by `colorOverLife`
// (keys spread evenly from birth to death; empty: no change); `gravity` is a multiple of
// the world's gravity (9.81 down). Particles live in world space (they stay where they were
// emitted when the object moves) or in the object's space (they move with it).
//
// Hits: with `collide`, each particle's path in a step is checked against the colliders on
// the layers of `collisionMask` (through ParticleHitQuery); a hit particle dies
// (`killOnCollision`) or bounces, keeping `bounce` of its speed. Every behaviour on the
// system's object then hears onParticleCollision once for each object hit in that step, and
// collisions() lists the hits with their points.
//
// play() starts a cycle from its beginning (particles still alive stay); stop() ends emission
// and lets the particles live out; stopAndClear() also removes them. Deactivating the object
// clears the system; with playOnAwake it plays again whenever the object becomes active.
class ParticleSystem : public Behaviour {
    PX_BEHAVIOUR(ParticleSystem, Behaviour)
public:
    static constexpr int kParticleLimit = 100000;
    // A step runs through at most this many cycles of a very short looping system.
    static constexpr int kMaxCyclesPerStep = 64;
    static constexpr float kMinDuration = 0.01f;

    struct Particle {
        glm::vec3 position{0.0f};  // world or local, as the system simulates
        glm::vec3 velocity{0.0f};
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    // ---- scene data ----
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;
    float rate = 10.0f;
    std::vector<ParticleBurst> bursts;
    glm::vec2 lifetime{1.0f, 1.0f};
    glm::vec2 startSpeed{5.0f, 5.0f};
    glm::vec2 startSize{0.2f, 0.2f};
    glm::vec4 startColor{1.0f};
    float coneAngle = 25.0f;
    float shapeRadius = 0.0f;
    float gravity = 0.0f;
    std::vector<float> sizeOverLife;
    std::vector<glm::vec4> colorOverLife;
    bool worldSpace = true;
    bool unscaledTime = false;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool collide = false;
    int collisionMask = -1;
    bool killOnCollision = true;
    float bounce = 0.5f;
    Material material{glm::vec4(1.0f), glm::vec4(0, 0, 0, 1), BlendMode::Additive, false};

    // ---- control ----
    void play();
    void stop();
    void stopAndClear();
    // Emits this many particles at once (within maxParticles), playing or not.
    void emit(int count);

    bool isEmitting() const { return run_.emitting; }
    // Emitting or still showing particles.
    bool isPlaying() const { return run_.emitting || !run_.particles.empty(); }
    int particleCount() const { return int(run_.particles.size()); }
    const std::vector<Particle>& particles() const { return run_.particles; }
    // Seconds into the current cycle.
    float cycleTime() const { return run_.time; }
    // The hits of the last step.
    const std::vector<ParticleCollision>& collisions() const { return run_.collisions; }
    std::vector<ParticleCollision> collisionsWith(const Object& other) const;

    // What a particle looks like now.
    glm::vec3 worldPosition(const Particle& p) const;
    float sizeOf(const Particle& p) const;
    glm::vec4 colorOf(const Particle& p) const;

    // One simulation step (the render system calls it in step 6 for every active system).
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    // The state of a run, which a clone does not inherit: copying gives a fresh one.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        std::vector<Particle> particles;
        std::vector<ParticleCollision> collisions;
        bool emitting = false;
        bool played = false;        // played since the stop action last ran
        bool startPending = false;  // the bursts at time 0 of the first cycle are due
        float time = 0;
        float rateCarry = 0;
        bool seeded = false;
        Random random;
    };

    void advance(float dt);
    void emitOver(float dt);
    void spawn(int count);
    void collideStep(Particle& p, const glm::vec3& before, bool& dead);
    void notifyCollisions();
    void runStopAction();
    int capacity() const;
    glm::vec3 gravityStep(float dt) const;

    Run run_;
};

}  // namespace px
