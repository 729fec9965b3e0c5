#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

namespace px {
class MeshRenderer;
}

// A house of the house selector: closed (white foundation, grey floors), open (its own
// colours) or won (its lamp on).
class ClassStenaAndEtazhi : public px::Behaviour {
    PX_BEHAVIOUR(ClassStenaAndEtazhi, px::Behaviour)
public:
    px::Handle<px::Object> stena;
    px::Handle<px::Object> lamp;
    std::vector<px::Material> arrMat;
    px::Handle<px::MeshRenderer> renderFundament;
    px::Handle<px::MeshRenderer> renderEtazh;
    px::Material closeMat;
    glm::vec4 colorFundamentOpen{1.0f};

    // Labels the level icons below it for a house (house n: 10n-9 to 10n from the bottom floor,
    // standing for the scene levels 10n-10 to 10n-1) and hides them.
    void init(int numHouse);
    void showLevelIcons(int startLevel, bool isHouseWinFull);
    void hideLevelIcons();
    void setCloseMode();
    void setOpenMode(int numIcon);
    void setWinMode(int numIcon);

private:
    void setMode(bool isLampOn, const glm::vec4& fundament, const px::Material& etazh);
};
