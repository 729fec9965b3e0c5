/*
 * Clones the panel's template under the screen's root on each call; an empty reference does
 * nothing.
 */
#include "ui/ClassButtonInfo.h"

#include "platform/scene/World.h"

PX_REGISTER(ClassButtonInfo) {
    PX_FIELD(panelInfo);
    PX_OP(showPanel);
}

void ClassButtonInfo::showPanel() {
    if (!panelInfo.empty())
        world().cloneTemplate(panelInfo.path, screenRoot());
}
