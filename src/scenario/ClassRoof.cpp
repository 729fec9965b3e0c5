#include "scenario/ClassRoof.h"

#include "core/ClassSharePrefs.h"
#include "platform/scene/Object.h"

ClassRoof* ClassRoof::Roof = nullptr;

PX_REGISTER(ClassRoof) {
    PX_FIELD(stenaGameHouse);
    PX_FIELD(highRise);
}

// The stored roof's materials are not applied; only the high-rise of its name is found.
void ClassRoof::awake() {
    Roof = this;
    if (!highRise)
        if (px::Object* child = object()->findChild(ClassSharePrefs::GetRoofHouseToPlay()))
            highRise = child->handle();
}

void ClassRoof::onDestroy() {
    if (Roof == this)
        Roof = nullptr;
}
