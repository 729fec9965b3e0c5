/*
 * Shows or hides a hand piece through its renderer alone, found among the children unless already
 * set. Without a renderer setVisible does nothing and isVisible answers false.
 */
#include "track/ClassHandProtector.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassHandProtector) {
    PX_FIELD(mesh);
}

void ClassHandProtector::awake() {
    Super::awake();
    if (!mesh)
        mesh = object()->getBehaviourInChildren<px::MeshRenderer>(true);
}

void ClassHandProtector::setVisible(bool isVisible) {
    if (px::MeshRenderer* m = mesh.get())
        m->setEnabled(isVisible);
}

bool ClassHandProtector::isVisible() const {
    const px::MeshRenderer* m = mesh.get();
    return m && m->enabled();
}
