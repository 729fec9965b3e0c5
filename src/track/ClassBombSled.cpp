#include "track/ClassBombSled.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

PX_REGISTER(ClassBombSled) {
    PX_FIELD(countSteps);
    PX_OP(onFaded);
}

void ClassBombSled::fixedUpdate() {
    if (++countSteps == kStepsBeforeFade)
        startFade();
}

// The mark's renderer has its own materials (each renderer keeps its list), so fading it
// leaves the other marks and the template as they are.
void ClassBombSled::startFade() {
    auto* renderer = object()->getBehaviourInChildren<px::MeshRenderer>();
    if (!renderer) {
        onFaded();
        return;
    }
    const px::Material* m = renderer->material(0);
    glm::vec4 clear = m ? m->color : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    clear.a = 0.0f;
    px::Tweens::materialColor(renderer, clear, kFadeSeconds, 0,
                              {.onComplete = {this, &ClassBombSled::onFaded}});
}

void ClassBombSled::onFaded() {
    world().destroy(object());
}
