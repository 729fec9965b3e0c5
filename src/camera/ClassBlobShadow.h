#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

// A soft dark blob where the hero's shadow falls: on the pipe or floor behind him as the
// level camera's lamp sees him, or along a fixed direction. It lies flat on the surface hit,
// grows fainter and wider with the distance, and is hidden when nothing is within reach, so
// the hero never seems to float. The lighter look's shadow (a shadow map costs too much there).
class ClassBlobShadow : public px::Behaviour {
    PX_BEHAVIOUR(ClassBlobShadow, px::Behaviour)
public:
    px::Handle<px::Object> target;  // whose shadow; its parent when not set
    // The blob: its up axis is laid along the surface normal; its layers (thin discs, the
    // smallest first) are its children.
    px::Handle<px::Object> shadow;
    bool fromCamera = true;  // away from the main camera, as its lamp throws it
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    float maxDistance = 3.0f;
    float lift = 0.02f;  // off the surface, so it never flickers into it
    float size = 0.7f;
    float alpha = 0.55f;
    int ignoreLayer = 8;  // the hero's own colliders

    void lateUpdate() override;
    // The blob's size and strength for a surface at distance d.
    static float sizeAt(float base, float d, float maxDistance);
    static float alphaAt(float base, float d, float maxDistance);

private:
    glm::vec3 castDirection(const px::Object& from) const;
};
