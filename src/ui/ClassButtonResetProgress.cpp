/*
 * Clones the question's template under the screen's root; the press itself resets nothing, and an
 * empty reference is ignored.
 */
#include "ui/ClassButtonResetProgress.h"

#include "platform/scene/World.h"

PX_REGISTER(ClassButtonResetProgress) {
    PX_FIELD(panelResetProgress);
    PX_OP(showPanel);
}

void ClassButtonResetProgress::showPanel() {
    if (!panelResetProgress.empty())
        world().cloneTemplate(panelResetProgress.path, screenRoot());
}
