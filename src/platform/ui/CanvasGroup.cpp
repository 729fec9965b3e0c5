/*
 * Registers the group's settings, which buttons and the canvas walk read.
 */
#include "platform/ui/CanvasGroup.h"

namespace px {

PX_REGISTER(CanvasGroup) {
    PX_FIELD(alpha);
    PX_FIELD(interactable);
    PX_FIELD(blocksPointer);
}

}  // namespace px
