#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/AssetRef.h"
#include "scenario/ClassBasePlace.h"

class ClassEtazh;

// A place with floors beside the track: the floors placed in the scene are numbered, and more
// are cloned every stepEtazh up to the track's height; the wall is stretched over all of them.
class ClassBaseLevelPlaceEtazhi : public ClassBasePlace {
    PX_BEHAVIOUR(ClassBaseLevelPlaceEtazhi, ClassBasePlace)
public:
    float needHeight = 0.0f;
    float stepEtazh = 1.0f;
    px::AssetRef prefabEtazh;
    glm::vec3 curPosEtazh{0.0f};
    int indUpForShow = 0;
    int indDownForHide = 0;
    int numEtazh = 0;
    px::Handle<px::Object> target;
    px::Handle<ClassEtazh> upEtazh;
    px::Handle<ClassEtazh> downEtazh;
    px::Handle<ClassEtazh> firstEnazh;
    px::Handle<px::Object> stena;
    std::vector<px::Handle<ClassEtazh>> arrEtazh;
    bool isLookOnTrubs = true;
    float lastTargetPosY = 0.0f;

    void setLimitsLook(Limits limits) override;
    void activate(px::Behaviour* e) override;

    virtual void createCurrentEtazhes();
    virtual void crealeDopEtazhes();
    virtual void setPositionStena();
    virtual void createNewEtazh(ClassEtazh* curEtazh, bool isCreateNew);

    // The height of a track's top in this place's own space (0 without a track).
    float trackTopHeight(px::Behaviour* track) const;

protected:
    void trackBuilt(px::Behaviour* track) override;
};
