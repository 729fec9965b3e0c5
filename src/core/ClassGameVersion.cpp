/*
 * Writes ClassFlags::Version into the Text on its own object at start, and does nothing without
 * one.
 */
#include "core/ClassGameVersion.h"

#include "core/ClassFlags.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassGameVersion) {}

void ClassGameVersion::start() {
    if (auto* text = getBehaviour<px::Text>())
        text->setText(ClassFlags::Version);
}
