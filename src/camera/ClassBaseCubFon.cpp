/*
 * Swaps the cube's materials for its richer set on request, and changes nothing without that set
 * or a renderer.
 */
#include "camera/ClassBaseCubFon.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassBaseCubFon) {
    PX_FIELD(isRndMat);
    PX_FIELD(matsHigh);
}

void ClassBaseCubFon::setHighMaterials() {
    if (matsHigh.empty())
        return;
    if (auto* renderer = getBehaviour<px::MeshRenderer>())
        renderer->setMaterials(matsHigh);
}
