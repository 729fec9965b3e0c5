/*
 * Shows and hides a pedestal: it hides itself on waking, and activate dresses it in the material
 * of the given number before showing it.
 */
#include "scenario/ClassPedistal.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassPedistal) {
    PX_FIELD(materials);
    PX_OP(activate);
    PX_OP(deactivate);
}

void ClassPedistal::awake() {
    object()->setActive(false);
}

void ClassPedistal::activate(int numMat) {
    // With three materials 0 to 2 are accepted, while -1 or 3 only logs a warning and the pedestal
    // is still shown; an empty list accepts no number.
    if (numMat < 0 || numMat >= int(materials.size())) {
        px::logWarning("ClassPedistal", "activate", "numMat", numMat, "problem",
                       "no material of that number; the pedestal keeps its own");
    } else if (px::MeshRenderer* renderer = object()->getBehaviour<px::MeshRenderer>()) {
        renderer->setMaterial(0, materials[size_t(numMat)]);
    }
    object()->setActive(true);
}

void ClassPedistal::deactivate() {
    object()->setActive(false);
}
