/*
 * Fits a shaft to the height of the track that runs through it. Waking sets the fog and subscribes
 * to the hero's first jump, which hides the listed objects; activate then stretches the wall and
 * lifts the grass and the column's top by the track's highest point. The handles are optional, and
 * an empty one just leaves its part alone.
 */
#include "scenario/ClassPlaceHole.h"

#include "core/ClassEventsName.h"
#include "core/NotificationCenter.h"
#include "generation/ClassComplexManager.h"
#include "generation/ClassCreatorTrubsRnd.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Object.h"

PX_REGISTER(ClassPlaceHole) {
    PX_FIELD(trava);
    PX_FIELD(stena);
    PX_FIELD(complexUp);
    PX_FIELD(trubaHorisontal);
    PX_FIELD(smouthLightControl);
    PX_FIELD(arrObjectsHideOnStartMove);
}

void ClassPlaceHole::awake() {
    ClassBasePlace::awake();
    if (px::RenderSettings* look = px::RenderSettings::active(world())) {
        look->fog = true;
        look->fogStart = kFogStart;
        look->fogEnd = kFogEnd;
    }
    if (NotificationCenter* bus = NotificationCenter::GetI()) {
        bus->addCallback(ClassEventsName::HERO_FIRST_JUMP, this, &ClassPlaceHole::HERO_FIRST_JUMP);
        bus->addCallback(ClassEventsName::LEVEL_COMPLETED_FULL, this,
                         &ClassPlaceHole::LEVEL_COMPLETED_FULL);
    }
}

void ClassPlaceHole::onDestroy() {
    // The removals mirror the subscriptions in awake, so the bus keeps no callback into a
    // destroyed place.
    if (NotificationCenter* bus = NotificationCenter::GetI()) {
        bus->removeCallback(ClassEventsName::HERO_FIRST_JUMP, this,
                            &ClassPlaceHole::HERO_FIRST_JUMP);
        bus->removeCallback(ClassEventsName::LEVEL_COMPLETED_FULL, this,
                            &ClassPlaceHole::LEVEL_COMPLETED_FULL);
    }
    ClassBasePlace::onDestroy();
}

void ClassPlaceHole::HERO_FIRST_JUMP(px::Behaviour*) {
    for (const auto& handle : arrObjectsHideOnStartMove)
        if (px::Object* o = handle.get())
            o->setActive(false);
}

void ClassPlaceHole::LEVEL_COMPLETED_FULL(px::Behaviour*) {}

void ClassPlaceHole::activate(px::Behaviour* e) {
    ClassBasePlace::activate(e);
    activateLightControl();
    // The sender may itself be the track; if it is not, the column's current track is used, and
    // with neither the height counts as 0.
    auto* track = dynamic_cast<ClassLookOnTrubs*>(e);
    if (!track && ClassComplexManager::ComplexManager)
        track = ClassComplexManager::ComplexManager->currentTrack.get();
    const float h = track ? track->higestYPos : 0.0f;
    // The horizontal pipe's x scale serves as the thickness by which the parts below are lowered.
    const float w = trubaHorisontal ? trubaHorisontal->localScale().x : 0.0f;
    if (px::Object* wall = stena.get()) {
        glm::vec3 p = wall->position();
        // With h = 100 and w = 4 the wall is centred at 46 and scaled to 100, so a mesh one unit
        // high and centred on its origin spans -4 to 96, and its top meets the grass at 96.
        p.y = h * 0.5f - w;
        wall->setPosition(p);
        glm::vec3 s = wall->localScale();
        s.y = h;
        wall->setLocalScale(s);
    }
    if (px::Object* grass = trava.get()) {
        glm::vec3 p = grass->position();
        p.y = h - w;
        grass->setPosition(p);
    }
    if (px::Object* top = complexUp.get())
        top->setPosition({0.0f, h - w * 0.5f, 0.0f});
}

void ClassPlaceHole::activateLightControl() {}
