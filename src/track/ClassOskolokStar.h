#pragma once
#include "track/ClassTrubaOsk.h"

// A shard that carries a star: it flies like any shard and is pushed towards the player too.
class ClassOskolokStar : public ClassTrubaOsk {
    PX_BEHAVIOUR(ClassOskolokStar, ClassTrubaOsk)
public:
    void changeParentAndWaitToDestroy(px::Object* parent, glm::vec3 centerExplosion) override;
};
