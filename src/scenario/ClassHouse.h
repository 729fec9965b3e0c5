#pragma once

#include "scenario/ClassBaseLevelPlaceEtazhi.h"

namespace px {
class WorldText;
}

// A house beside the track: floors as its base class builds them, with the roof kept at the
// same distance above the top floor as it was authored above the floors placed in the scene.
class ClassHouse : public ClassBaseLevelPlaceEtazhi {
    PX_BEHAVIOUR(ClassHouse, ClassBaseLevelPlaceEtazhi)
public:
    px::Handle<px::Object> roof;
    float deltaYRoof = 0.0f;
    px::Handle<px::WorldText> roofText;
    px::Handle<px::Object> rychag;

    void activate(px::Behaviour* e) override;
    void crealeDopEtazhes() override;
    void createNewEtazh(ClassEtazh* curEtazh, bool isCreateNew) override;
};
