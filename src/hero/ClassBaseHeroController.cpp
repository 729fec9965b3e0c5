#include "hero/ClassBaseHeroController.h"

#include "hero/ClassDiedController.h"
#include "hero/ClassHeroGameAnimations.h"
#include "hero/HeroDeathCause.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseHeroController) {
    PX_FIELD(hero);
}

void ClassBaseHeroController::start() {
    Super::start();
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
}

ClassHeroGameAnimations* ClassBaseHeroController::getHero() {
    if (!hero)
        hero = object()->getBehaviourInParent<ClassHeroGameAnimations>();
    return hero.get();
}

void ClassBaseHeroController::heroWillFail(const std::string& cause) {
    ClassHeroGameAnimations* h = getHero();
    ClassDiedController* died = h ? h->diedController.get() : nullptr;
    if (!died)
        return;
    HeroDeathCause::record(cause);
    died->willFail();
}

void ClassBaseHeroController::breakHeroAtReach(float addImp) {
    ClassHeroGameAnimations* h = getHero();
    ClassDiedController* died = h ? h->diedController.get() : nullptr;
    if (!died)
        return;
    px::BoxCollider* reach = h->trigger.get();
    glm::vec3 at = reach ? reach->object()->position() : h->object()->position();
    died->breakAllHero(at, addImp);
}
