#pragma once
#include "platform/scene/AssetRef.h"
#include "track/ClassTruba.h"

// A glass pipe: held like concrete, but it cracks when grabbed (it cannot be grabbed again) and
// shatters into its shards the moment the hero lets go; the track then puts a replacement in
// its place.
class ClassSteklo : public ClassTruba {
    PX_BEHAVIOUR(ClassSteklo, ClassTruba)
public:
    static constexpr float kTarakanPush = -300.0f;

    float radiusForce = 0.0f;
    float maxTongue = 0.0f;
    float boomForce = 0.0f;
    float kStekloTarakanSpeed = 1.0f;  // speed factor of a cockroach living on this pipe
    bool isBreaked = false;
    px::Handle<px::Object> tarakan;  // a cockroach living on this pipe
    px::AssetRef prefBreakEffect;    // the glitter of the shattering, played where the pipe was

    void start() override;
    void triggerHeroEnter(ClassHeroGameAnimations* hero) override;
    void startBreak();

private:
    void wakeTarakan();
    void breakTarakan(px::Object* shardsRoot, const glm::vec3& centre);
    void askTrackToReplace();
};
