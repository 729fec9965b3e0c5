#include "track/ClassSteklo.h"

#include "core/ClassSound.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "hero/ClassHeroGameAnimations.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "track/ClassActionHitSteklo.h"
#include "track/ClassTrubaOsk.h"

PX_REGISTER(ClassSteklo) {
    PX_FIELD(radiusForce);
    PX_FIELD(maxTongue);
    PX_FIELD(boomForce);
    PX_FIELD(kStekloTarakanSpeed);
    PX_FIELD(isBreaked);
    PX_FIELD(tarakan);
    PX_FIELD(prefBreakEffect);
}

void ClassSteklo::start() {
    Super::start();
    isSafeTruba = true;
    wakeTarakan();
}

// A cockroach on glass walks, faster or slower by kStekloTarakanSpeed, and shows its number;
// that comes with the cockroaches.
void ClassSteklo::wakeTarakan() {}

void ClassSteklo::triggerHeroEnter(ClassHeroGameAnimations* hero) {
    Super::triggerHeroEnter(hero);
    if (hero)
        if (ClassActionHitSteklo* action = hero->actionHitSteklo.get())
            action->startAction(this);
    ClassSound::InitAndPlay("treskaetsyaS", 1.0f, true, false, 0);
    for (px::Collider* c : object()->getBehaviours<px::Collider>())
        world().destroy(c);
}

void ClassSteklo::startBreak() {
    if (isBreaked)
        return;
    isBreaked = true;
    std::vector<ClassTrubaOsk*> shards = object()->getBehavioursInChildren<ClassTrubaOsk>(true);
    for (ClassTrubaOsk* shard : shards)
        shard->object()->setActive(true);
    ClassSound::InitAndPlay("zvonStekla", 1.0f, true, false, 0);
    px::World& w = world();
    px::Object* root = w.findRoot("heroOsk");
    if (!root)
        root = w.createObject("heroOsk");
    const glm::vec3 centre = object()->position();
    for (ClassTrubaOsk* shard : shards)
        shard->changeParentAndWaitToDestroy(root, centre);
    // Nothing of the pipe shows any more (its rims and glint too); the shards fly on their own.
    for (px::MeshRenderer* r : object()->getBehavioursInChildren<px::MeshRenderer>(true))
        r->setEnabled(false);
    if (!prefBreakEffect.empty())
        if (px::Object* glitter = w.cloneTemplate(prefBreakEffect.path))
            glitter->setPosition(centre);
    breakTarakan(root, centre);
    askTrackToReplace();
}

// The cockroach dies with the glass and flies off with the shards, pushed away from the tower.
// Its death call comes with the cockroaches; the flight is here.
void ClassSteklo::breakTarakan(px::Object* shardsRoot, const glm::vec3& centre) {
    px::Object* bug = tarakan.get();
    if (!bug)
        return;
    auto* shard = bug->getBehaviour<ClassTrubaOsk>();
    if (!shard)
        shard = bug->addBehaviour<ClassTrubaOsk>();
    shard->changeParentAndWaitToDestroy(shardsRoot, centre);
    if (px::Rigidbody* body = bug->getBehaviour<px::Rigidbody>())
        body->addForce({kTarakanPush, 0.0f, 0.0f});
    tarakan = nullptr;
}

// The track that holds this pipe puts the replacement in its place.
void ClassSteklo::askTrackToReplace() {
    if (auto* track = object()->getBehaviourInParent<ClassCreatorTrubsRnd>())
        track->replaceOnLazer(this);
}
